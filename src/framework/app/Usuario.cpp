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
    if (!iniciado) throw EnError(QStringLiteral("A biblioteca de criptografia não pôde ser iniciada."));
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

void validarSenha(const QString& senha) {
    if (senha.size() < TnDMUsuario::TamanhoMinimoSenha)
        throw EnError(QStringLiteral("A senha deve ter pelo menos %1 caracteres.")
                          .arg(TnDMUsuario::TamanhoMinimoSenha));
}

QString validarNome(const QString& nome) {
    const QString result = nome.trimmed();
    if (result.isEmpty()) throw EnError(QStringLiteral("Informe o nome do usuário."));
    if (result.size() > TamanhoMaximoNome)
        throw EnError(
            QStringLiteral("O nome do usuário deve ter no máximo %1 caracteres.").arg(TamanhoMaximoNome));
    return result;
}

struct UsuarioGravado {
    TnUsuario usuario;
    QString hash;
};

const QString SelectUsuario =
    QStringLiteral("select CODIGOUSUARIO, NOMEUSUARIO, HASHSENHA, ADMINISTRADOR, ATIVO from USUARIO where ");

std::optional<UsuarioGravado> lerUsuario(const QString& condicao, const ValoresSql& valores) {
    auto cursor = nDMConexao().ExecuteQuery(SelectUsuario + condicao, valores);
    if (!cursor->next()) return std::nullopt;
    UsuarioGravado result;
    result.usuario.codigo = cursor->value(0).toInt();
    result.usuario.nome = cursor->value(1).toString();
    result.hash = cursor->value(2).toString();
    result.usuario.administrador = cursor->value(3).toString() == QLatin1String("1");
    result.usuario.ativo = cursor->value(4).toString() == QLatin1String("1");
    return result;
}

std::optional<UsuarioGravado> lerUsuarioPorNome(const QString& nome) {
    return lerUsuario(QStringLiteral("upper(NOMEUSUARIO) = upper(:pNome)"), {nome.trimmed()});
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
                QStringLiteral("update USUARIO set HASHSENHA = :pHash where CODIGOUSUARIO = :pCodigo"),
                {hash, codigo}) == 0)
            throw EnError(QStringLiteral("O usuário %1 não existe.").arg(codigo));
    });
}

}  // namespace

const QString TnDMUsuario::NomeAdministrador = QStringLiteral("ADMIN");
const QString TnDMUsuario::MensagemLoginRecusado = QStringLiteral("Usuário ou senha inválidos.");

struct TnDMUsuario::Estado {
    struct Falhas {
        int quantidade = 0;
        QDateTime ultima;
    };

    std::mutex mutex;
    QHash<QString, Falhas> falhasPorNome;  // key: login upper case
    Esperar esperar;
    QString hashFicticio;  // checked for unknown names, so that they cost what a known name costs

    // Counts a refusal of the name and answers the wait it earns.
    std::chrono::milliseconds registrarFalha(const QString& nome) {
        std::lock_guard lock(mutex);
        const QDateTime agora = QDateTime::currentDateTimeUtc();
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

QString TnDMUsuario::GerarHashSenha(const QString& senha) {
    iniciarSodium();
    const BytesSenha bytes(senha);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, bytes.data(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw EnError(QStringLiteral("Não há memória suficiente para proteger a senha."));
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
    return TnDMSQLDataSet::PegarTemRegistro(QStringLiteral("USUARIO"), QStringLiteral("CODIGOUSUARIO"),
                                            QString());
}

bool TnDMUsuario::CriarAdministradorInicial(const PedirSenha& pedirSenha) {
    if (ExisteUsuario()) return false;
    const std::optional<QString> senha = pedirSenha ? pedirSenha(NomeAdministrador) : std::nullopt;
    if (!senha)
        throw EnOperacaoCancelada(
            QStringLiteral("O administrador não foi criado: a senha não foi informada."));
    CriarUsuario(NomeAdministrador, *senha, true);
    return true;
}

int TnDMUsuario::CriarUsuario(const QString& nome, const QString& senha, bool administrador) {
    const QString nomeValido = validarNome(nome);
    validarSenha(senha);
    const QString hash = GerarHashSenha(senha);
    return emTransacao([&] {
        if (lerUsuarioPorNome(nomeValido))
            throw EnError(QStringLiteral("Já existe um usuário com o nome %1.").arg(nomeValido));
        const int codigo = TnDMSQLDataSet::PegarProximoCodigoInt(QStringLiteral("USUARIO"),
                                                                 QStringLiteral("CODIGOUSUARIO"), QString());
        nDMConexao().ExecuteCommand(
            QStringLiteral(
                "insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO, HASHSENHA, ADMINISTRADOR, ATIVO, "
                "DATACADASTRO) values (:pCodigo, :pNome, :pHash, :pAdministrador, :pAtivo, :pData)"),
            {codigo, nomeValido, hash, administrador, true, QDateTime::currentDateTime()});
        return codigo;
    });
}

void TnDMUsuario::AlterarSenha(int codigo, const QString& novaSenha) {
    validarSenha(novaSenha);
    gravarHashSenha(codigo, GerarHashSenha(novaSenha));
}

void TnDMUsuario::SetAtivo(int codigo, bool ativo) {
    emTransacao([&] {
        if (nDMConexao().ExecuteCommand(
                QStringLiteral("update USUARIO set ATIVO = :pAtivo where CODIGOUSUARIO = :pCodigo"),
                {ativo, codigo}) == 0)
            throw EnError(QStringLiteral("O usuário %1 não existe.").arg(codigo));
    });
}

std::optional<TnUsuario> TnDMUsuario::PegarUsuario(int codigo) const {
    const auto gravado = lerUsuario(QStringLiteral("CODIGOUSUARIO = :pCodigo"), {codigo});
    return gravado ? std::optional(gravado->usuario) : std::nullopt;
}

std::optional<TnUsuario> TnDMUsuario::PegarUsuario(const QString& nome) const {
    const auto gravado = lerUsuarioPorNome(nome);
    return gravado ? std::optional(gravado->usuario) : std::nullopt;
}

TnUsuario TnDMUsuario::Logar(const QString& nome, const QString& senha) {
    const std::optional<UsuarioGravado> gravado =
        nome.trimmed().isEmpty() ? std::nullopt : lerUsuarioPorNome(nome);
    // An unknown name checks a hash as well, so that the answer takes as long.
    const bool senhaConfere = ConferirSenha(gravado ? gravado->hash : estado_->pegarHashFicticio(), senha);
    if (!gravado || !senhaConfere || !gravado->usuario.ativo) {
        const std::chrono::milliseconds espera = estado_->registrarFalha(nome);
        Nutil::LogarSumario(QStringLiteral("Login recusado para o usuário \"%1\".")
                                .arg(nome.trimmed().left(TamanhoMaximoNome)));
        if (const Esperar esperar = estado_->pegarEsperar()) esperar(espera);
        throw EnError(MensagemLoginRecusado);
    }
    estado_->esquecerFalhas(nome);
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
