#include "framework/web/SessoesWeb.h"

#include <QRandomGenerator>

#include "framework/data/Nutilform.h"

SessoesWeb::SessoesWeb(int duracaoMinutos) : duracaoMinutos_(duracaoMinutos) {}

SessoesWeb::~SessoesWeb() {
    EncerrarTodas();
}

QByteArray SessoesWeb::NovoToken() {
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return bytes.toHex();
}

bool SessoesWeb::TokensIguais(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size() || a.isEmpty()) return false;
    unsigned char diferenca = 0;
    for (qsizetype i = 0; i < a.size(); ++i) diferenca |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diferenca == 0;
}

SessaoWeb& SessoesWeb::Criar(int usuario, const QString& nome, bool administrador) {
    auto sessao = std::make_shared<SessaoWeb>();
    sessao->id = NovoToken();
    sessao->csrf = NovoToken();
    sessao->chaveRequest = QString::fromLatin1(NovoToken().left(32));
    sessao->numero = proximoNumero_++;
    sessao->usuario = usuario;
    sessao->nomeUsuario = nome;
    sessao->administrador = administrador;
    sessao->expira = QDateTime::currentDateTimeUtc().addSecs(qint64(duracaoMinutos_) * 60);
    sessoes_.insert(sessao->id, sessao);
    return *sessao;
}

SessaoWeb* SessoesWeb::Encontrar(const QByteArray& id) {
    const auto it = sessoes_.find(id);
    if (id.isEmpty() || it == sessoes_.end()) return nullptr;
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    if ((*it)->expira <= agora) {
        Encerrar(id);
        return nullptr;
    }
    (*it)->expira = agora.addSecs(qint64(duracaoMinutos_) * 60);
    return it->get();
}

void SessoesWeb::destruirModulos(SessaoWeb& sessao) {
    for (const QString& classe : std::as_const(sessao.modulos))
        Nutilform::DestruirDMDefinitivo(classe, sessao.Instancia());
    sessao.modulos.clear();
}

void SessoesWeb::Encerrar(const QByteArray& id) {
    const std::shared_ptr<SessaoWeb> sessao = sessoes_.take(id);
    if (sessao) destruirModulos(*sessao);
}

void SessoesWeb::LimparExpiradas() {
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    QList<QByteArray> expiradas;
    for (auto it = sessoes_.cbegin(); it != sessoes_.cend(); ++it)
        if ((*it)->expira <= agora) expiradas.append(it.key());
    for (const QByteArray& id : expiradas) Encerrar(id);
}

void SessoesWeb::EncerrarTodas() {
    const QList<QByteArray> ids = sessoes_.keys();
    for (const QByteArray& id : ids) Encerrar(id);
}
