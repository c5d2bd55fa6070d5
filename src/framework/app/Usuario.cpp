#include "framework/app/Usuario.h"

#include <sodium.h>

#include <QDateTime>
#include <QHash>
#include <algorithm>
#include <mutex>
#include <thread>
#include <type_traits>

#include "framework/core/Errors.h"
#include "framework/core/Log.h"
#include "framework/core/Session.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int TamanhoMaximoNome = 40;
constexpr auto JanelaFalhas = std::chrono::minutes(15);
constexpr auto EsperaMaxima = std::chrono::milliseconds(30000);
// Failure counts kept at most; older ones are dropped first, so random names cannot fill memory.
constexpr qsizetype MaximoNomesContados = 1000;

void iniciarSodium() {
    static std::once_flag once;
    static bool iniciado = false;
    std::call_once(once, [] { iniciado = sodium_init() >= 0; });
    if (!iniciado) throw EnError(u"A biblioteca de criptografia não pôde ser iniciada."_s);
}

// The password's bytes, wiped when they go out of scope.
class BytesSenha {
  public:
    explicit BytesSenha(const QString& senha) : bytes_(senha.toUtf8()) {}
    ~BytesSenha() { sodium_memzero(bytes_.data(), static_cast<size_t>(bytes_.size())); }
    BytesSenha(const BytesSenha&) = delete;
    BytesSenha& operator=(const BytesSenha&) = delete;
    const char* data() const { return bytes_.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(bytes_.size()); }

  private:
    QByteArray bytes_;
};

void validarSenha(const QString& senha, const QString& nome) {
    qsizetype visiveis = 0;
    for (const QChar c : senha)
        if (!c.isSpace()) ++visiveis;
    if (visiveis < TnDMUsuario::TamanhoMinimoSenha)
        throw EnError(u"A senha deve ter pelo menos %1 caracteres além dos espaços."_s.arg(
            TnDMUsuario::TamanhoMinimoSenha));
    if (senha.trimmed().compare(nome.trimmed(), Qt::CaseInsensitive) == 0)
        throw EnError(u"A senha não pode ser o nome do usuário."_s);
}

QString validarNome(const QString& nome) {
    const QString result = nome.trimmed();
    if (result.isEmpty()) throw EnError(u"Informe o nome do usuário."_s);
    if (result.size() > TamanhoMaximoNome)
        throw EnError(u"O nome do usuário deve ter no máximo %1 caracteres."_s.arg(TamanhoMaximoNome));
    return result;
}

struct UsuarioGravado {
    TnUsuario usuario;
    QString hash;
    int falhas = 0;
    QDateTime ultimaFalha;
};

const QString SelectUsuario =
    u"select CODIGOUSUARIO, NOMEUSUARIO, HASHSENHA, ADMINISTRADOR, ATIVO, FALHASLOGIN, ULTIMAFALHALOGIN "
    "from USUARIO where "_s;

std::optional<UsuarioGravado> lerUsuario(const QString& condicao, const ValoresSql& valores) {
    auto cursor = nDMConexao().ExecuteQuery(SelectUsuario + condicao, valores);
    if (!cursor->next()) return std::nullopt;
    UsuarioGravado result;
    result.usuario.codigo = cursor->value(0).toInt();
    result.usuario.nome = cursor->value(1).toString();
    result.hash = cursor->value(2).toString();
    result.usuario.administrador = cursor->value(3).toString() == u"1"_s;
    result.usuario.ativo = cursor->value(4).toString() == u"1"_s;
    result.falhas = cursor->value(5).toInt();
    result.ultimaFalha = cursor->value(6).toDateTime();
    return result;
}

std::optional<UsuarioGravado> lerUsuarioPorNome(const QString& nome) {
    return lerUsuario(u"upper(NOMEUSUARIO) = upper(:pNome)"_s, {nome.trimmed()});
}

// Runs work in write transaction 1, rolled back when it raises.
template <class Trabalho>
auto emTransacao(Trabalho trabalho) {
    TnDMConexao& conexao = nDMConexao();
    conexao.StartTransaction(1);
    try {
        if constexpr (std::is_void_v<decltype(trabalho())>) {
            trabalho();
            conexao.Commit(1);
        } else {
            auto result = trabalho();
            conexao.Commit(1);
            return result;
        }
    } catch (...) {
        conexao.RollBack(1);
        throw;
    }
}

void gravarHashSenha(int codigo, const QString& hash) {
    emTransacao([&] {
        if (nDMConexao().ExecuteCommand(
                u"update USUARIO set HASHSENHA = :pHash where CODIGOUSUARIO = :pCodigo"_s, {hash, codigo}) ==
            0)
            throw EnError(u"O usuário %1 não existe."_s.arg(codigo));
    });
}

// What is left of the wait that the last refusal earned.
std::chrono::milliseconds esperaRestante(int falhas, const QDateTime& ultima, const QDateTime& agora) {
    if (falhas <= 0 || !ultima.isValid()) return std::chrono::milliseconds(0);
    const qint64 restante = agora.msecsTo(ultima.addMSecs(TnDMUsuario::EsperaAposFalhas(falhas).count()));
    return std::chrono::milliseconds(std::max<qint64>(0, restante));
}

bool conflitoConcorrente(const std::exception& erro) {
    const QString texto = QString::fromUtf8(erro.what());
    return texto.contains(u"concurrent update"_s, Qt::CaseInsensitive) ||
           texto.contains(u"deadlock"_s, Qt::CaseInsensitive) ||
           texto.contains(u"lock conflict"_s, Qt::CaseInsensitive);
}

}  // namespace

const QString TnDMUsuario::NomeAdministrador = u"ADMIN"_s;
const QString TnDMUsuario::MensagemLoginRecusado = u"Usuário ou senha inválidos."_s;

struct TnDMUsuario::Estado {
    struct Falhas {
        int quantidade = 0;
        QDateTime ultima;
    };

    std::mutex mutex;
    QHash<QString, Falhas> falhasPorNome;  // key: login upper case
    Esperar esperar;
    Relogio relogio = [] { return QDateTime::currentDateTime(); };
    QString hashFicticio;  // checked for unknown names, so that they cost what a known name costs

    // Counts a refusal of the name and answers the wait it earns.
    std::chrono::milliseconds registrarFalha(const QString& nome) {
        const QDateTime agora = pegarRelogio()();
        std::lock_guard lock(mutex);
        const QDateTime limite =
            agora.addSecs(-std::chrono::duration_cast<std::chrono::seconds>(JanelaFalhas).count());
        if (falhasPorNome.size() >= MaximoNomesContados) {
            for (auto it = falhasPorNome.begin(); it != falhasPorNome.end();)
                it = it->ultima < limite ? falhasPorNome.erase(it) : std::next(it);
            if (falhasPorNome.size() >= MaximoNomesContados) falhasPorNome.clear();
        }
        Falhas& falhas = falhasPorNome[nome.trimmed().toUpper()];
        if (falhas.ultima.isValid() && falhas.ultima < limite) falhas.quantidade = 0;
        ++falhas.quantidade;
        falhas.ultima = agora;
        return EsperaAposFalhas(falhas.quantidade);
    }

    void esquecerFalhas(const QString& nome) {
        std::lock_guard lock(mutex);
        falhasPorNome.remove(nome.trimmed().toUpper());
    }

    Esperar pegarEsperar() {
        std::lock_guard lock(mutex);
        return esperar;
    }

    Relogio pegarRelogio() {
        std::lock_guard lock(mutex);
        return relogio;
    }

    // Counts a refusal of a stored user in the database, in one statement so that programs
    // refusing at the same moment each get their own count; answers the wait it earns.
    std::chrono::milliseconds registrarFalhaGravada(int codigo) {
        const QDateTime agora = pegarRelogio()();
        const QDateTime limite =
            agora.addSecs(-std::chrono::duration_cast<std::chrono::seconds>(JanelaFalhas).count());
        for (int tentativa = 0;; ++tentativa) {
            try {
                const int falhas = emTransacao([&] {
                    nDMConexao().ExecuteCommand(
                        u"update USUARIO set FALHASLOGIN = case when ULTIMAFALHALOGIN is null or "
                        "ULTIMAFALHALOGIN < :pLimite then 1 else FALHASLOGIN + 1 end, "
                        "ULTIMAFALHALOGIN = :pAgora where CODIGOUSUARIO = :pCodigo"_s,
                        {limite, agora, codigo});
                    auto cursor = nDMConexao().ExecuteQuery(
                        u"select FALHASLOGIN from USUARIO where CODIGOUSUARIO = :pCodigo"_s, {codigo});
                    return cursor->next() ? cursor->value(0).toInt() : 1;
                });
                return EsperaAposFalhas(falhas);
            } catch (const std::exception& erro) {
                // Firebird refuses the second of two updates of the row at one moment: count again.
                if (tentativa >= 5 || !conflitoConcorrente(erro)) throw;
            }
        }
    }

    QString pegarHashFicticio() {
        std::lock_guard lock(mutex);
        if (hashFicticio.isEmpty()) {
            QByteArray aleatorio(32, '\0');
            randombytes_buf(aleatorio.data(), static_cast<size_t>(aleatorio.size()));
            hashFicticio = GerarHashSenha(QString::fromLatin1(aleatorio.toHex()));
        }
        return hashFicticio;
    }
};

TnDMUsuario::TnDMUsuario() : estado_(std::make_unique<Estado>()) {
    estado_->esperar = [](std::chrono::milliseconds espera) { std::this_thread::sleep_for(espera); };
}

TnDMUsuario::~TnDMUsuario() = default;

std::chrono::milliseconds TnDMUsuario::EsperaAposFalhas(int falhas) {
    if (falhas <= 0) return std::chrono::milliseconds(0);
    const int expoente = std::min(falhas - 1, 15);
    return std::min(std::chrono::milliseconds(1000LL << expoente), EsperaMaxima);
}

void TnDMUsuario::SetEsperar(Esperar esperar) {
    std::lock_guard lock(estado_->mutex);
    estado_->esperar = std::move(esperar);
}

void TnDMUsuario::SetRelogio(Relogio relogio) {
    std::lock_guard lock(estado_->mutex);
    estado_->relogio = relogio ? std::move(relogio) : Relogio([] { return QDateTime::currentDateTime(); });
}

QString TnDMUsuario::GerarHashSenha(const QString& senha) {
    iniciarSodium();
    const BytesSenha bytes(senha);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, bytes.data(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw EnError(u"Não há memória suficiente para proteger a senha."_s);
    return QString::fromLatin1(hash);
}

bool TnDMUsuario::ConferirSenha(const QString& hash, const QString& senha) {
    iniciarSodium();
    const QByteArray texto = hash.toLatin1();
    if (texto.isEmpty() || texto.size() >= crypto_pwhash_STRBYTES) return false;
    const BytesSenha bytes(senha);
    return crypto_pwhash_str_verify(texto.constData(), bytes.data(), bytes.size()) == 0;
}

bool TnDMUsuario::ExisteUsuario() const {
    return TnDMSQLDataSet::PegarTemRegistro(u"USUARIO"_s, u"CODIGOUSUARIO"_s, QString());
}

bool TnDMUsuario::CriarAdministradorInicial(const PedirSenha& pedirSenha) {
    if (ExisteUsuario()) return false;
    const std::optional<QString> senha = pedirSenha ? pedirSenha(NomeAdministrador) : std::nullopt;
    if (!senha) throw EnOperacaoCancelada(u"O administrador não foi criado: a senha não foi informada."_s);
    CriarUsuario(NomeAdministrador, *senha, true);
    return true;
}

int TnDMUsuario::CriarUsuario(const QString& nome, const QString& senha, bool administrador) {
    const QString nomeValido = validarNome(nome);
    validarSenha(senha, nomeValido);
    const QString hash = GerarHashSenha(senha);
    return emTransacao([&] {
        if (lerUsuarioPorNome(nomeValido))
            throw EnError(u"Já existe um usuário com o nome %1."_s.arg(nomeValido));
        const int codigo = TnDMSQLDataSet::PegarProximoCodigoInt(u"USUARIO"_s, u"CODIGOUSUARIO"_s, QString());
        nDMConexao().ExecuteCommand(
            u"insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO, HASHSENHA, ADMINISTRADOR, ATIVO, "
            "DATACADASTRO) values (:pCodigo, :pNome, :pHash, :pAdministrador, :pAtivo, :pData)"_s,
            {codigo, nomeValido, hash, administrador, true, QDateTime::currentDateTime()});
        return codigo;
    });
}

void TnDMUsuario::AlterarSenha(int codigo, const QString& novaSenha) {
    const std::optional<TnUsuario> usuario = PegarUsuario(codigo);
    if (!usuario) throw EnError(u"O usuário %1 não existe."_s.arg(codigo));
    validarSenha(novaSenha, usuario->nome);
    gravarHashSenha(codigo, GerarHashSenha(novaSenha));
}

void TnDMUsuario::SetAtivo(int codigo, bool ativo) {
    emTransacao([&] {
        if (nDMConexao().ExecuteCommand(
                u"update USUARIO set ATIVO = :pAtivo where CODIGOUSUARIO = :pCodigo"_s, {ativo, codigo}) == 0)
            throw EnError(u"O usuário %1 não existe."_s.arg(codigo));
    });
}

std::optional<TnUsuario> TnDMUsuario::PegarUsuario(int codigo) const {
    const auto gravado = lerUsuario(u"CODIGOUSUARIO = :pCodigo"_s, {codigo});
    return gravado ? std::optional(gravado->usuario) : std::nullopt;
}

std::optional<TnUsuario> TnDMUsuario::PegarUsuario(const QString& nome) const {
    const auto gravado = lerUsuarioPorNome(nome);
    return gravado ? std::optional(gravado->usuario) : std::nullopt;
}

TnUsuario TnDMUsuario::Logar(const QString& nome, const QString& senha) {
    const std::optional<UsuarioGravado> gravado =
        nome.trimmed().isEmpty() ? std::nullopt : lerUsuarioPorNome(nome);
    if (gravado) {
        // A refusal in another program counts here too: its wait is served before the check.
        const std::chrono::milliseconds restante =
            esperaRestante(gravado->falhas, gravado->ultimaFalha, estado_->pegarRelogio()());
        if (restante.count() > 0)
            if (const Esperar esperar = estado_->pegarEsperar()) esperar(restante);
    }
    // An unknown name checks a hash as well, so that the answer takes as long.
    const bool senhaConfere = ConferirSenha(gravado ? gravado->hash : estado_->pegarHashFicticio(), senha);
    if (!gravado || !senhaConfere || !gravado->usuario.ativo) {
        const std::chrono::milliseconds espera =
            gravado ? estado_->registrarFalhaGravada(gravado->usuario.codigo) : estado_->registrarFalha(nome);
        Nutil::LogarSumario(
            u"Login recusado para o usuário \"%1\"."_s.arg(nome.trimmed().left(TamanhoMaximoNome)));
        if (const Esperar esperar = estado_->pegarEsperar()) esperar(espera);
        throw EnError(MensagemLoginRecusado);
    }
    estado_->esquecerFalhas(nome);
    if (gravado->falhas > 0)
        emTransacao([&] {
            nDMConexao().ExecuteCommand(
                u"update USUARIO set FALHASLOGIN = 0 where CODIGOUSUARIO = :pCodigo"_s,
                {gravado->usuario.codigo});
        });
    iniciarSodium();
    const QByteArray hash = gravado->hash.toLatin1();
    if (crypto_pwhash_str_needs_rehash(hash.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                       crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        gravarHashSenha(gravado->usuario.codigo, GerarHashSenha(senha));
    Nutil::setUsuarioLogado(gravado->usuario.codigo, gravado->usuario.nome);
    return gravado->usuario;
}

void TnDMUsuario::Deslogar() {
    Nutil::setUsuarioLogado(0, QString());
}

TnDMUsuario& nDMUsuario() {
    static TnDMUsuario instance;
    return instance;
}
