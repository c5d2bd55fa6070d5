#include "framework/web/ServicoWeb.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <chrono>
#include <functional>
#include <thread>

#include "framework/app/Acoes.h"
#include "framework/app/AcoesPadrao.h"
#include "framework/app/DireitoUsuario.h"
#include "framework/app/Menu.h"
#include "framework/app/Ndialogs.h"
#include "framework/app/RegistroClasses.h"
#include "framework/app/RotinasPublicadas.h"
#include "framework/app/TnAction.h"
#include "framework/app/Usuario.h"
#include "framework/core/Bcd.h"
#include "framework/core/Currency.h"
#include "framework/core/Errors.h"
#include "framework/core/Log.h"
#include "framework/core/Session.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/data/TnDMClientDataSet.h"
#include "framework/data/UtilRequestTemp.h"
#include "framework/data/UtilWeb.h"
#include "framework/dataset/TnField.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"
#include "framework/process/ExecucaoProcesso.h"
#include "framework/process/Progresso.h"
#include "framework/process/TnDMPowerParam.h"
#include "framework/process/TnDMPowerParamGrid.h"
#include "framework/web/SessoesWeb.h"

using namespace Qt::StringLiterals;

const QByteArray ServicoWeb::NomeCookie = QByteArrayLiteral("vorb_sessao");
const QByteArray ServicoWeb::CabecalhoCsrf = QByteArrayLiteral("x-csrf-token");

namespace {

// A request refused before or while it ran: its status and what the user reads.
struct ErroWeb {
    int status;
    QString mensagem;
    QString campo;
    QString parametro;
};

[[noreturn]] void recusar(int status, const QString& mensagem) {
    throw ErroWeb{status, mensagem, {}, {}};
}

RespostaWeb json(int status, const QJsonValue& valor) {
    RespostaWeb resposta;
    resposta.status = status;
    if (valor.isObject())
        resposta.corpo = QJsonDocument(valor.toObject()).toJson(QJsonDocument::Compact);
    else if (valor.isArray())
        resposta.corpo = QJsonDocument(valor.toArray()).toJson(QJsonDocument::Compact);
    else  // a bare value: wrapped so that every answer is a JSON document
        resposta.corpo = QJsonDocument(QJsonArray{valor}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    return resposta;
}

RespostaWeb erroJson(const ErroWeb& erro) {
    QJsonObject corpo{{u"Erro"_s, erro.mensagem}};
    if (!erro.campo.isEmpty()) corpo.insert(u"Campo"_s, erro.campo);
    if (!erro.parametro.isEmpty()) corpo.insert(u"Parametro"_s, erro.parametro);
    return json(erro.status, corpo);
}

QJsonObject lerObjeto(const PedidoWeb& pedido) {
    if (pedido.corpo.trimmed().isEmpty()) return QJsonObject();
    QJsonParseError problema;
    const QJsonDocument documento = QJsonDocument::fromJson(pedido.corpo, &problema);
    if (problema.error != QJsonParseError::NoError)
        recusar(400, u"O corpo do pedido não é um JSON válido (%1, posição %2)."_s.arg(problema.errorString())
                         .arg(problema.offset));
    if (!documento.isObject()) recusar(400, u"O corpo do pedido deve ser um objeto JSON."_s);
    return documento.object();
}

QJsonObject objetoMembro(const QJsonObject& objeto, const QString& nome) {
    const QJsonValue valor = objeto.value(nome);
    if (valor.isUndefined() || valor.isNull()) return QJsonObject();
    if (!valor.isObject()) recusar(400, u"O membro \"%1\" deve ser um objeto JSON."_s.arg(nome));
    return valor.toObject();
}

QString textoMembro(const QJsonObject& objeto, const QString& nome) {
    const QJsonValue valor = objeto.value(nome);
    if (valor.isUndefined() || valor.isNull()) return QString();
    if (!valor.isString()) recusar(400, u"O membro \"%1\" deve ser um texto."_s.arg(nome));
    return valor.toString();
}

int inteiroMembro(const QJsonObject& objeto, const QString& nome) {
    const QJsonValue valor = objeto.value(nome);
    if (valor.isDouble() && valor.toDouble() == static_cast<double>(valor.toInt())) return valor.toInt();
    if (valor.isString()) {
        bool ok = false;
        const int numero = valor.toString().trimmed().toInt(&ok);
        if (ok) return numero;
    }
    recusar(400, u"O membro \"%1\" deve ser um número inteiro."_s.arg(nome));
}

QDate dataMembro(const QJsonObject& objeto, const QString& nome) {
    const QString texto = textoMembro(objeto, nome).trimmed();
    QDate data = QDate::fromString(texto, Qt::ISODate);
    if (!data.isValid()) data = QDate::fromString(texto, u"dd/MM/yyyy"_s);
    if (!data.isValid()) recusar(400, u"O membro \"%1\" deve ser uma data (aaaa-mm-dd)."_s.arg(nome));
    return data;
}

QByteArray valorCookie(const PedidoWeb& pedido, const QByteArray& nome) {
    for (const QByteArray& parte : pedido.cabecalhos.value("cookie").split(';')) {
        const QByteArray item = parte.trimmed();
        if (item.startsWith(nome + '=')) return item.mid(nome.size() + 1);
    }
    return QByteArray();
}

const QRegularExpression& nomeClasseValido() {
    static const QRegularExpression padrao(u"^[A-Za-z_][A-Za-z0-9_]{0,99}$"_s);
    return padrao;
}

QJsonObject selecaoJson(const Nutilprojeto::SelecaoProjeto& selecao) {
    return QJsonObject{{u"Empresa"_s, selecao.empresa},
                       {u"Estab"_s, selecao.estab},
                       {u"Inicio"_s, selecao.inicio.toString(Qt::ISODate)},
                       {u"Fim"_s, selecao.fim.toString(Qt::ISODate)}};
}

bool mesmaSelecao(const Nutilprojeto::SelecaoProjeto& a, const Nutilprojeto::SelecaoProjeto& b) {
    return a.empresa == b.empresa && a.estab == b.estab && a.inicio == b.inicio && a.fim == b.fim;
}

// ---- the questions of a run, answered from the browser ----

// Answers the questions of a run from the answers the browser sent, in order. A question without
// an answer is kept and the run stops there (a silent abort, before anything was written: the
// framework asks its questions before it opens the run's transaction); the browser asks the user
// and runs again with one answer more. Notices are collected for the answer.
class DialogosWeb : public Ndialogs::ServicoDialogos {
  public:
    explicit DialogosWeb(QJsonArray respostas) : respostas_(std::move(respostas)) {}

    int perguntar(const Ndialogs::Pergunta& pergunta) override {
        const QJsonValue resposta = proxima(pergunta);
        const int indice = resposta.isDouble() ? resposta.toInt() : -1;
        if (indice < 0 || indice >= pergunta.botoes.size())
            recusar(400, u"A resposta à pergunta \"%1\" deve ser o número de um dos botões."_s.arg(
                             pergunta.texto));
        return indice;
    }
    bool pedirTexto(const Ndialogs::Pergunta& pergunta, QString& valor) override {
        const QJsonValue resposta = proxima(pergunta);
        if (resposta.isNull() || resposta.isBool()) return false;  // null or false: the user gave up
        if (!resposta.isString())
            recusar(400, u"A resposta a \"%1\" deve ser um texto."_s.arg(pergunta.titulo));
        valor = resposta.toString();
        return true;
    }
    void mostrar(const Ndialogs::Pergunta& pergunta) override {
        avisos_.append(pergunta.titulo.isEmpty() ? pergunta.texto
                                                 : pergunta.titulo + u": "_s + pergunta.texto);
    }

    const std::optional<Ndialogs::Pergunta>& Pendente() const { return pendente_; }
    const QJsonArray& Avisos() const { return avisos_; }

  private:
    QJsonValue proxima(const Ndialogs::Pergunta& pergunta) {
        if (usadas_ < respostas_.size()) return respostas_.at(usadas_++);
        pendente_ = pergunta;
        Abort();
    }

    QJsonArray respostas_;
    int usadas_ = 0;
    std::optional<Ndialogs::Pergunta> pendente_;
    QJsonArray avisos_;
};

QJsonObject perguntaJson(const Ndialogs::Pergunta& pergunta) {
    const bool entrada = pergunta.forma == Ndialogs::Pergunta::Forma::Entrada;
    QJsonObject objeto{{u"Texto"_s, pergunta.texto}, {u"Tipo"_s, entrada ? u"texto"_s : u"botoes"_s}};
    if (entrada) {
        objeto.insert(u"Titulo"_s, pergunta.titulo);
        objeto.insert(u"Valor"_s, pergunta.valor);
    } else {
        objeto.insert(u"Botoes"_s, QJsonArray::fromStringList(pergunta.botoes));
        objeto.insert(u"Padrao"_s, pergunta.padrao);
    }
    return objeto;
}

QJsonObject noJson(const TnTreeNode& no) {
    QJsonObject item{{u"Tipo"_s, no.Tipo()}, {u"Icone"_s, no.Icone()}, {u"Texto"_s, no.Texto()}};
    if (no.QtdFilhos() > 0) {
        QJsonArray filhos;
        for (int i = 0; i < no.QtdFilhos(); ++i) filhos.append(noJson(*no.Filho(i)));
        item.insert(u"Filhos"_s, filhos);
    }
    return item;
}

QJsonArray arvoreJson(const TnListaMensagemTree& lista) {
    QJsonArray raizes;
    for (int i = 0; i < lista.QtdRaizes(); ++i) raizes.append(noJson(*lista.Raiz(i)));
    return raizes;
}

QJsonObject progressoJson(const TnFraProgresso& progresso) {
    const auto barra = [](const TnFraProgresso::Barra& b) {
        return QJsonObject{{u"Maximo"_s, b.maximo},
                           {u"Posicao"_s, b.posicao},
                           {u"Percentual"_s, b.percentual()},
                           {u"Texto"_s, b.texto}};
    };
    return QJsonObject{{u"Texto"_s, progresso.Texto()},
                       {u"Total"_s, barra(progresso.Total())},
                       {u"Parcial"_s, barra(progresso.Parcial())},
                       {u"Cancelado"_s, progresso.Cancelado()}};
}

// Serves the requests that may come while a process runs (its progress, its cancel): pending
// events are processed at most every 50 ms between the run's steps.
// The same moments send the progress to the streams that follow the run (aoAlterar).
class ObservadorProgressoWeb : public ObservadorProgresso {
  public:
    explicit ObservadorProgressoWeb(std::function<void(const TnFraProgresso&)> aoAlterar)
        : aoAlterar_(std::move(aoAlterar)) {}

    void alterado(const TnFraProgresso& progresso, Alteracao) override {
        if (relogio_.isValid() && relogio_.elapsed() < 50) return;
        relogio_.start();
        aoAlterar_(progresso);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

  private:
    std::function<void(const TnFraProgresso&)> aoAlterar_;
    QElapsedTimer relogio_;
};

QByteArray evento(const QByteArray& nome, const QJsonObject& dados) {
    return "event: " + nome + "\ndata: " + QJsonDocument(dados).toJson(QJsonDocument::Compact) + "\n\n";
}

QString nomeTipoParametro(TzvetTipoValor tipo) {
    switch (tipo) {
        case TzvetTipoValor::Inteiro:
            return u"inteiro"_s;
        case TzvetTipoValor::Numero:
            return u"numero"_s;
        case TzvetTipoValor::Data:
            return u"data"_s;
        case TzvetTipoValor::SimNao:
            return u"logico"_s;
        case TzvetTipoValor::Selecao:
        case TzvetTipoValor::SelecaoTexto:
            return u"selecao"_s;
        case TzvetTipoValor::Texto:
            break;
    }
    return u"texto"_s;
}

}  // namespace

struct ServicoWeb::Estado {
    ConfigWeb config;
    SessoesWeb sessoes;
    // Refused log-ins per name (upper case): how many in a row and when the last one was.
    struct Falhas {
        int quantidade = 0;
        QDateTime ultima;
    };
    QHash<QString, Falhas> falhas;
    std::optional<Nutilprojeto::SelecaoProjeto> selecaoAplicada;
    bool selecaoVazia = true;

    // The run in progress (one at a time in a process; its session may ask its progress or
    // cancel it while it runs).
    struct Execucao {
        int sessao = 0;
        TnFraProgresso* progresso = nullptr;
        // The streams of events that follow the run, and the last progress they were sent.
        std::vector<std::shared_ptr<CanalEventos>> ouvintes;
        QByteArray enviado;
    };
    std::optional<Execucao> execucao;
    // What a screen action asked to open (a process or a register): the browser opens it.
    std::optional<PedidoAbrirClasse> pedidoAbrir;

    explicit Estado(const ConfigWeb& c) : config(c), sessoes(c.sessaoMinutos) {}

    RespostaWeb atender(const PedidoWeb& pedido);
    RespostaWeb arquivoEstatico(const QString& caminho);
    RespostaWeb login(const PedidoWeb& pedido);
    SessaoWeb& sessaoDoPedido(const PedidoWeb& pedido);
    void ativar(SessaoWeb& sessao);
    RespostaWeb rotear(const PedidoWeb& pedido, SessaoWeb& sessao, const QStringList& partes);

    RespostaWeb selecao(const PedidoWeb& pedido, SessaoWeb& sessao);
    RespostaWeb empresas(const PedidoWeb& pedido);
    QJsonArray menu();
    RespostaWeb modulo(const PedidoWeb& pedido, SessaoWeb& sessao, const QString& classe,
                       const QString& operacao, const QString& detalhe);
    RespostaWeb processo(const PedidoWeb& pedido, SessaoWeb& sessao, const QString& classe,
                         const QString& operacao);
    RespostaWeb andamento(const PedidoWeb& pedido, SessaoWeb& sessao, const QString& operacao);
    // Sends the run's progress to its streams when it changed; ends them with the run.
    void enviarAndamento(const TnFraProgresso& progresso);
    void encerrarExecucao(const QString& situacao);
    RespostaWeb rotina(const PedidoWeb& pedido, const QString& classe, const QString& nome);

    const TnAction* acaoWeb(const QString& classe) const;
    const TnAction* conferirAcesso(const QString& classe, bool aceitaLookup);
    TnDMClientDataSet& abrirModulo(SessaoWeb& sessao, const QString& classe);
};

ServicoWeb::ServicoWeb(const ConfigWeb& config) : estado_(std::make_unique<Estado>(config)) {
    // The standard actions open their class in the browser: the action's answer names it.
    Nutilform::SetAbridorClasses(
        [estado = estado_.get()](const PedidoAbrirClasse& pedido) { estado->pedidoAbrir = pedido; });
    // Log-ins refused in a row wait here without holding the server: see login().
    nDMUsuario().SetEsperar([](std::chrono::milliseconds) {});
}

ServicoWeb::~ServicoWeb() {
    Nutilform::SetAbridorClasses({});
    EncerrarSessoes();
    nDMUsuario().SetEsperar([](std::chrono::milliseconds espera) { std::this_thread::sleep_for(espera); });
}

void ServicoWeb::EncerrarSessoes() {
    estado_->sessoes.EncerrarTodas();
}

int ServicoWeb::QuantidadeSessoes() const {
    return estado_->sessoes.Quantidade();
}

qint64 ServicoWeb::LimiteCorpo() const {
    return qint64(estado_->config.limiteCorpoKB) * 1024;
}

RespostaWeb ServicoWeb::Atender(const PedidoWeb& pedido) {
    try {
        if (pedido.corpo.size() > LimiteCorpo())
            recusar(413, u"O corpo do pedido passa do limite de %1 KB."_s.arg(estado_->config.limiteCorpoKB));
        return estado_->atender(pedido);
    } catch (const ErroWeb& erro) {
        return erroJson(erro);
    } catch (const EnField& erro) {
        return erroJson({422, erro.message(), erro.fieldName(), {}});
    } catch (const EnParam& erro) {
        return erroJson({422, erro.message(), {}, erro.paramName()});
    } catch (const EnError& erro) {
        return erroJson({422, erro.message(), {}, {}});
    } catch (const EnAbort&) {
        return erroJson({422, u"Operação interrompida."_s, {}, {}});
    } catch (const std::exception& erro) {
        Nutil::LogarSumario(u"Web: %1 %2: %3"_s.arg(QString::fromLatin1(pedido.metodo), pedido.caminho,
                                                    QString::fromUtf8(erro.what())));
        return erroJson({500, u"Erro interno do servidor; o pedido não foi concluído."_s, {}, {}});
    }
}

RespostaWeb ServicoWeb::Estado::atender(const PedidoWeb& pedido) {
    const QStringList partes = pedido.caminho.split(u'/', Qt::SkipEmptyParts);
    const bool api = !partes.isEmpty() && (partes.first() == u"api"_s || partes.first() == u"rotina"_s);
    if (!api) {
        if (pedido.metodo != "GET") recusar(405, u"Método não permitido."_s);
        return arquivoEstatico(partes.isEmpty() ? u"index.html"_s : partes.join(u'/'));
    }
    // While a run is in progress only its progress and its cancel are served.
    if (execucao && !(partes.size() >= 3 && partes.at(1) == u"execucao"_s))
        recusar(503, u"O servidor está executando um processo; tente de novo em instantes."_s);
    if (partes.size() == 2 && partes.at(1) == u"login"_s) {
        if (pedido.metodo != "POST") recusar(405, u"Use POST para entrar."_s);
        return login(pedido);
    }
    SessaoWeb& sessao = sessaoDoPedido(pedido);
    ativar(sessao);
    return rotear(pedido, sessao, partes);
}

RespostaWeb ServicoWeb::Estado::arquivoEstatico(const QString& caminho) {
    static const QRegularExpression seguro(u"^[A-Za-z0-9_-]+\\.(html|js|css|svg)$"_s);
    if (!seguro.match(caminho).hasMatch()) recusar(404, u"Página não encontrada."_s);
    QFile arquivo(u":/framework/web/www/"_s + caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) recusar(404, u"Página não encontrada."_s);
    RespostaWeb resposta;
    resposta.corpo = arquivo.readAll();
    const QString extensao = caminho.section(u'.', -1);
    resposta.tipo = extensao == u"html"_s  ? "text/html; charset=utf-8"
                    : extensao == u"js"_s  ? "text/javascript; charset=utf-8"
                    : extensao == u"css"_s ? "text/css; charset=utf-8"
                                           : "image/svg+xml";
    resposta.cabecalhos.append({QByteArray("Cache-Control"), QByteArray("no-cache")});
    return resposta;
}

RespostaWeb ServicoWeb::Estado::login(const PedidoWeb& pedido) {
    const QJsonObject corpo = lerObjeto(pedido);
    const QString nome = textoMembro(corpo, u"usuario"_s).trimmed();
    const QString senha = textoMembro(corpo, u"senha"_s);
    if (nome.isEmpty()) recusar(400, u"Informe o usuário."_s);
    // The same growing wait as the desktop's after refusals of one name, without holding the
    // server: a log-in of that name inside its wait is refused at once.
    Falhas& falha = falhas[nome.toUpper()];
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    if (falha.quantidade > 0 && falha.ultima.secsTo(agora) > 15 * 60) falha = Falhas();
    if (falha.quantidade > 0) {
        const qint64 espera = TnDMUsuario::EsperaAposFalhas(falha.quantidade).count();
        const qint64 passou = falha.ultima.msecsTo(agora);
        if (passou < espera)
            throw ErroWeb{
                429,
                u"Aguarde %1 segundos antes de tentar de novo."_s.arg((espera - passou + 999) / 1000),
                {},
                {}};
    }
    TnUsuario usuario;
    try {
        usuario = nDMUsuario().Logar(nome, senha);
    } catch (const EnError& erro) {
        // The wait counts from the refusal, not from the request: checking a password takes time.
        ++falha.quantidade;
        falha.ultima = QDateTime::currentDateTimeUtc();
        recusar(401, erro.message());
    }
    falhas.remove(nome.toUpper());
    sessoes.LimparExpiradas();
    SessaoWeb& sessao = sessoes.Criar(usuario.codigo, usuario.nome, usuario.administrador);
    RespostaWeb resposta = json(200, QJsonObject{{u"Usuario"_s, usuario.nome},
                                                 {u"Administrador"_s, usuario.administrador},
                                                 {u"Csrf"_s, QString::fromLatin1(sessao.csrf)}});
    resposta.cabecalhos.append(
        {QByteArray("Set-Cookie"), NomeCookie + '=' + sessao.id +
                                       "; Path=/; HttpOnly; SameSite=Strict; Max-Age=" +
                                       QByteArray::number(sessoes.DuracaoMinutos() * 60)});
    return resposta;
}

SessaoWeb& ServicoWeb::Estado::sessaoDoPedido(const PedidoWeb& pedido) {
    SessaoWeb* sessao = sessoes.Encontrar(valorCookie(pedido, NomeCookie));
    if (!sessao) recusar(401, u"Sessão expirada ou inexistente; entre novamente."_s);
    // Reading the session's own token back is the one request that does not carry it.
    const bool leituraSessao = pedido.metodo == "GET" && pedido.caminho == u"/api/sessao"_s;
    // A browser's event stream cannot send headers: its token comes in the query.
    const bool fluxo = pedido.metodo == "GET" && pedido.caminho == u"/api/execucao/eventos"_s;
    const QByteArray token = fluxo && !pedido.cabecalhos.contains(CabecalhoCsrf)
                                 ? pedido.consulta.queryItemValue(u"csrf"_s).toLatin1()
                                 : pedido.cabecalhos.value(CabecalhoCsrf);
    if (!leituraSessao && !SessoesWeb::TokensIguais(token, sessao->csrf))
        recusar(403, u"Pedido recusado: o token de segurança da sessão não confere."_s);
    return *sessao;
}

// The process-wide user and selection become the session's, so that the data modules read them
// as on the desktop. The selection is applied only when it changes.
void ServicoWeb::Estado::ativar(SessaoWeb& sessao) {
    if (Nutil::codigoUsuarioLogado() != sessao.usuario)
        Nutil::setUsuarioLogado(sessao.usuario, sessao.nomeUsuario);
    TnUtilRequestTemp::SetSessao(sessao.chaveRequest);
    if (!sessao.selecao) {
        if (!selecaoVazia) {
            nDMSelecao().DesfazerSelecao();
            selecaoAplicada.reset();
            selecaoVazia = true;
        }
        return;
    }
    if (selecaoAplicada && mesmaSelecao(*selecaoAplicada, *sessao.selecao)) return;
    TnDMSelecao& dmSelecao = nDMSelecao();
    dmSelecao.DefinirEmpresa(sessao.selecao->empresa);
    dmSelecao.DefinirEstab(sessao.selecao->estab);
    dmSelecao.DefinirPeriodo(sessao.selecao->inicio, sessao.selecao->fim);
    selecaoAplicada = sessao.selecao;
    selecaoVazia = false;
}

RespostaWeb ServicoWeb::Estado::rotear(const PedidoWeb& pedido, SessaoWeb& sessao,
                                       const QStringList& partes) {
    const bool get = pedido.metodo == "GET";
    const bool post = pedido.metodo == "POST";
    const auto exigir = [&](bool ok) {
        if (!ok) recusar(405, u"Método não permitido para %1."_s.arg(pedido.caminho));
    };
    const auto classeDe = [&](int indice) {
        const QString classe = partes.value(indice);
        if (!nomeClasseValido().match(classe).hasMatch()) recusar(404, u"Classe não encontrada."_s);
        return classe;
    };

    if (partes.first() == u"rotina"_s) {
        if (partes.size() != 3) recusar(404, u"Rotina não encontrada."_s);
        exigir(post);
        return rotina(pedido, classeDe(1), partes.at(2));
    }
    const QString recurso = partes.value(1);
    if (partes.size() == 2 && recurso == u"sessao"_s) {
        exigir(get);
        QJsonObject corpo{{u"Usuario"_s, sessao.nomeUsuario},
                          {u"Administrador"_s, sessao.administrador},
                          {u"Csrf"_s, QString::fromLatin1(sessao.csrf)}};
        if (sessao.selecao) corpo.insert(u"Selecao"_s, selecaoJson(*sessao.selecao));
        return json(200, corpo);
    }
    if (partes.size() == 2 && recurso == u"logout"_s) {
        exigir(post);
        sessoes.Encerrar(sessao.id);
        RespostaWeb resposta = json(200, QJsonObject{{u"Ok"_s, true}});
        resposta.cabecalhos.append(
            {QByteArray("Set-Cookie"), NomeCookie + "=; Path=/; HttpOnly; SameSite=Strict; Max-Age=0"});
        return resposta;
    }
    if (partes.size() == 2 && recurso == u"selecao"_s) return selecao(pedido, sessao);
    if (partes.size() == 2 && (recurso == u"empresas"_s || recurso == u"estabelecimentos"_s)) {
        exigir(get);
        return empresas(pedido);
    }
    if (partes.size() == 2 && recurso == u"menu"_s) {
        exigir(get);
        return json(200, QJsonObject{{u"Itens"_s, menu()}});
    }
    if (partes.size() == 2 && recurso == u"rotinas"_s) {
        exigir(get);
        QJsonArray lista;
        for (const RotinaPublicada& r : vorb::routines::RotinasPublicadas()) {
            if (!Ndmdireitousuario_u::nDMDireitoUsuario().PodeCriar(r.classe)) continue;
            QJsonArray argumentos;
            for (const ArgumentoRotina& a : r.argumentos) argumentos.append(a.nome);
            lista.append(
                QJsonObject{{u"Classe"_s, r.classe}, {u"Rotina"_s, r.nome}, {u"Argumentos"_s, argumentos}});
        }
        return json(200, QJsonObject{{u"Rotinas"_s, lista}});
    }
    if (recurso == u"modulo"_s && (partes.size() == 4 || partes.size() == 5)) {
        exigir(partes.at(3) == u"definicoes"_s || partes.at(3) == u"registros"_s ||
                       partes.at(3) == u"detalhe"_s
                   ? get
                   : post);
        return modulo(pedido, sessao, classeDe(2), partes.at(3),
                      partes.size() == 5 ? classeDe(4) : QString());
    }
    if (recurso == u"processo"_s && (partes.size() == 3 || partes.size() == 4)) {
        const QString operacao = partes.value(3);
        exigir(operacao.isEmpty() ? get : post);
        return processo(pedido, sessao, classeDe(2), operacao);
    }
    if (recurso == u"execucao"_s && partes.size() == 3) return andamento(pedido, sessao, partes.at(2));
    recusar(404, u"Rota não encontrada: %1."_s.arg(pedido.caminho));
}

// ---- selection ----

RespostaWeb ServicoWeb::Estado::selecao(const PedidoWeb& pedido, SessaoWeb& sessao) {
    if (pedido.metodo == "GET") {
        return json(
            200, sessao.selecao ? QJsonObject{{u"Selecao"_s, selecaoJson(*sessao.selecao)}} : QJsonObject());
    }
    if (pedido.metodo != "POST") recusar(405, u"Método não permitido."_s);
    const QJsonObject corpo = lerObjeto(pedido);
    Nutilprojeto::SelecaoProjeto nova;
    nova.empresa = inteiroMembro(corpo, u"Empresa"_s);
    nova.estab = inteiroMembro(corpo, u"Estab"_s);
    nova.inicio = dataMembro(corpo, u"Inicio"_s);
    nova.fim = dataMembro(corpo, u"Fim"_s);
    // The same checks as the desktop's selection; taken, it fills the selection parameters and
    // the external variables.
    Nutilprojeto::AplicarSelecao(nova);
    sessao.selecao = nova;
    selecaoAplicada = nova;
    selecaoVazia = false;
    // The session's open modules read the new selection.
    for (const QString& classe : std::as_const(sessao.modulos))
        if (auto* m =
                dynamic_cast<TnDMClientDataSet*>(Nutilform::FindGlobalDataModule(classe, sessao.Instancia())))
            if (m->Aberto() && !m->TemTrabalhoPendente()) m->Refresh();
    return json(200, QJsonObject{{u"Selecao"_s, selecaoJson(nova)}});
}

RespostaWeb ServicoWeb::Estado::empresas(const PedidoWeb& pedido) {
    const bool estabs = pedido.caminho.endsWith(u"estabelecimentos"_s);
    QJsonArray lista;
    const auto ler = [&](const QString& sql, const ValoresSql& valores) {
        std::unique_ptr<SqlCursor> consulta = nDMConexao().ExecuteQuery(sql, valores);
        while (consulta->next())
            lista.append(QJsonObject{{u"Codigo"_s, consulta->value(0).toInt()},
                                     {u"Nome"_s, consulta->value(1).toString().trimmed()}});
    };
    if (estabs) {
        bool ok = false;
        const int empresa = pedido.consulta.queryItemValue(u"empresa"_s).toInt(&ok);
        if (!ok) recusar(400, u"Informe a empresa (número)."_s);
        ler(u"select CODIGOESTAB, NOMEESTAB from ESTAB where CODIGOEMPRESA = :pEmpresa order "
            "by CODIGOESTAB"_s,
            {empresa});
    } else {
        ler(u"select CODIGOEMPRESA, NOMEEMPRESA from EMPRESA order by CODIGOEMPRESA"_s, {});
    }
    return json(200, QJsonObject{{u"Itens"_s, lista}});
}

// ---- menu and access ----

// The action of the class offered in the web edition (CriarHTTP); null when none.
const TnAction* ServicoWeb::Estado::acaoWeb(const QString& classe) const {
    const TnAction* acao = Nutilform::ActionListSistema().FindAction(u"act"_s + classe);
    return acao && acao->CriarHTTP() ? acao : nullptr;
}

// The class may be reached over HTTP by this user: it is registered, it has an action offered
// in the web edition (or, where aceitaLookup, it is a read-only lookup twin), and the user has
// the right to it.
const TnAction* ServicoWeb::Estado::conferirAcesso(const QString& classe, bool aceitaLookup) {
    if (!Nutilform::ClasseRegistrada(classe)) recusar(404, u"Classe %1 não encontrada."_s.arg(classe));
    const TnAction* acao = acaoWeb(classe);
    if (!acao && !(aceitaLookup && Nutilform::PegarTipoObjeto(classe) == 2))
        recusar(404, u"%1 não está disponível na edição web."_s.arg(classe));
    if (!Ndmdireitousuario_u::nDMDireitoUsuario().PodeCriar(classe, acao))
        recusar(403, u"O usuário não tem direito de acesso a %1."_s.arg(acao ? acao->Caption() : classe));
    return acao;
}

QJsonArray ServicoWeb::Estado::menu() {
    TnDMDireitoUsuario& direitos = Ndmdireitousuario_u::nDMDireitoUsuario();
    const std::function<QJsonArray(const TnItemMenu&)> itens = [&](const TnItemMenu& pasta) {
        QJsonArray lista;
        for (const TnItemMenu& item : pasta.itens) {
            if (item.tipo == TnItemMenu::Tipo::Pasta) {
                const QJsonArray filhos = itens(item);
                if (!filhos.isEmpty())
                    lista.append(QJsonObject{{u"Pasta"_s, item.caption}, {u"Itens"_s, filhos}});
                continue;
            }
            if (item.tipo != TnItemMenu::Tipo::Acao || !item.acao || !item.acao->CriarHTTP() ||
                !item.acao->Visible())
                continue;
            const QString classe = item.acao->Name().mid(3);
            if (!direitos.PodeCriar(classe, item.acao)) continue;
            const int tipo = Nutilform::PegarTipoObjeto(classe);
            lista.append(QJsonObject{{u"Acao"_s, item.acao->Name()},
                                     {u"Classe"_s, classe},
                                     {u"Titulo"_s, item.caption},
                                     {u"Tipo"_s, tipo == 1 || tipo == 2 ? u"cadastro"_s : u"processo"_s}});
        }
        return lista;
    };
    return itens(MontarMenu(Nutilform::ActionListSistema()));
}

// ---- data modules ----

TnDMClientDataSet& ServicoWeb::Estado::abrirModulo(SessaoWeb& sessao, const QString& classe) {
    const TnAction* acao = conferirAcesso(classe, true);
    const QString instancia = sessao.Instancia();
    if (auto* aberto = dynamic_cast<TnDMClientDataSet*>(Nutilform::FindGlobalDataModule(classe, instancia)))
        return *aberto;
    TnDM* dm = Nutilform::CriarDM(classe, acao, instancia);
    if (!dm) recusar(403, u"O usuário não tem direito de acesso a %1."_s.arg(classe));
    auto* modulo = dynamic_cast<TnDMClientDataSet*>(dm);
    if (!modulo) {
        Nutilform::DestruirDMDefinitivo(classe, instancia);
        recusar(404, u"%1 não é um cadastro."_s.arg(classe));
    }
    sessao.modulos.insert(classe.toUpper());
    try {
        modulo->SetAcessoMenu(acao != nullptr);
        modulo->Configurar();
    } catch (...) {
        sessao.modulos.remove(classe.toUpper());
        Nutilform::DestruirDMDefinitivo(classe, instancia);
        throw;
    }
    return *modulo;
}

namespace {

// The row a change works on: the stored row of the key (edit), or a new one (insert).
void prepararLinha(TnDMClientDataSet& modulo, const QJsonObject& corpo) {
    TnClientDataSet& dataSet = modulo.nClientDataSet();
    if (dataSet.State() == dsEdit || dataSet.State() == dsInsert) dataSet.Cancel();
    modulo.LimparValoresDigitadosCloud();
    const QJsonObject chave = objetoMembro(corpo, u"Chave"_s);
    if (chave.isEmpty()) {
        if (!modulo.TelaPermiteInserir()) recusar(422, u"Este cadastro não permite incluir registros."_s);
        dataSet.Append();
        return;
    }
    if (!TnUtilDMWeb::EncontrarRegistroDM(modulo, chave))
        recusar(404, u"Registro não encontrado; ele pode ter sido excluído por outro usuário."_s);
    dataSet.Edit();
}

// The values the user typed, in the order of the fields (so that expressions see them as the
// form shows them); each is marked as typed.
void aplicarValores(TnDMClientDataSet& modulo, const QJsonObject& corpo) {
    const QJsonObject valores = objetoMembro(corpo, u"Valores"_s);
    TnClientDataSet& dataSet = modulo.nClientDataSet();
    QHash<QString, QJsonValue> porNome;
    for (auto it = valores.begin(); it != valores.end(); ++it) {
        if (!dataSet.FindField(it.key())) throw EnError(u"Campo desconhecido: %1."_s.arg(it.key().left(100)));
        porNome.insert(it.key().toUpper(), it.value());
    }
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        TnField& campo = dataSet.Fields(i);
        const auto it = porNome.constFind(campo.FieldName().toUpper());
        if (it == porNome.constEnd()) continue;
        const QString nome = campo.FieldName();
        if (!campo.IsStored() || campo.ReadOnly() || modulo.EdReadOnlyField(nome) ||
            !modulo.EdEnabledField(nome)) {
            // A value equal to the current one (the form sends back what it shows) is no change.
            if (TnUtilConsultaWeb::ValorJson(campo) == *it) continue;
            throw EnField(nome, u"O campo %1 não pode ser alterado."_s.arg(campo.DisplayLabel()));
        }
        modulo.MarcarValorDigitadoCloud(nome);
        TnUtilConsultaWeb::DefinirValor(campo, *it);
    }
}

QJsonObject linhaJson(TnDMClientDataSet& modulo) {
    return QJsonObject{{u"Registro"_s, TnUtilConsultaWeb::RegistroAtual(modulo.nClientDataSet())},
                       {u"Chave"_s, TnUtilDMWeb::ChaveRegistro(modulo)},
                       {u"Estados"_s, TnUtilDMWeb::EstadoCampos(modulo)},
                       {u"Conteudo"_s, modulo.PegarJsonConteudo()}};
}

// Leaves the row as it was when a change fails or only asked for the form's state.
void desfazer(TnDMClientDataSet& modulo) {
    TnClientDataSet& dataSet = modulo.nClientDataSet();
    if (dataSet.State() == dsEdit || dataSet.State() == dsInsert) dataSet.Cancel();
    modulo.LimparValoresDigitadosCloud();
}

// The module's own commands offered in the web edition (CriarHTTP): buttons of the screen, and
// on each row those the grid names in its Acoes ("Linha").
QJsonArray acoesTela(TnDMClientDataSet& modulo) {
    QJsonArray lista;
    TnActionList* acoes = modulo.AcoesTela();
    if (!acoes) return lista;
    const QStringList& daLinha = modulo.nClientDataSet().GetGridSettings().Acoes;
    for (int i = 0; i < acoes->Count(); ++i) {
        const TnAction& acao = acoes->Action(i);
        if (!acao.CriarHTTP() || !acao.Visible()) continue;
        QJsonObject objeto{{u"Nome"_s, acao.Name()},
                           {u"Titulo"_s, acao.Caption()},
                           {u"Dica"_s, acao.Hint()},
                           {u"Habilitada"_s, acao.Enabled()},
                           {u"Linha"_s, daLinha.contains(acao.Name(), Qt::CaseInsensitive)}};
        if (const auto* abrir = dynamic_cast<const TnActAbrirProcesso*>(&acao);
            abrir && !abrir->FormOptions().classeCss.isEmpty())
            objeto.insert(u"Css"_s, abrir->FormOptions().classeCss);
        lista.append(objeto);
    }
    return lista;
}

bool contemTexto(const TnClientDataSet& dataSet, const QList<const TnField*>& campos, const QString& filtro) {
    for (const TnField* campo : campos)
        if (campo->DisplayText().contains(filtro, Qt::CaseInsensitive)) return true;
    (void)dataSet;
    return false;
}

}  // namespace

RespostaWeb ServicoWeb::Estado::modulo(const PedidoWeb& pedido, SessaoWeb& sessao, const QString& classe,
                                       const QString& operacao, const QString& detalhe) {
    TnDMClientDataSet& m = abrirModulo(sessao, classe);
    TnClientDataSet& dataSet = m.nClientDataSet();
    if (operacao == u"definicoes"_s && detalhe.isEmpty()) {
        desfazer(m);
        QJsonArray detalhes;
        for (const DetalheDescrito& d : m.InfoDetalhes()) detalhes.append(d.Classe);
        const TnAction* acao = acaoWeb(classe);
        return json(200,
                    QJsonObject{{u"Classe"_s, classe},
                                {u"Titulo"_s, acao ? acao->Caption() : classe},
                                {u"Chave"_s, m.ChavePrimaria()},
                                {u"SomenteLeitura"_s, m.PegarTipoObjeto() == 2},
                                {u"PermiteInserir"_s, m.PegarTipoObjeto() == 1 && m.TelaPermiteInserir()},
                                {u"PermiteExcluir"_s, m.PegarTipoObjeto() == 1 && m.TelaPermiteExcluir()},
                                {u"Campos"_s, TnUtilDMWeb::Definicoes(m)},
                                {u"Detalhes"_s, detalhes},
                                {u"Grade"_s, TnUtilConsultaWeb::GradeJson(dataSet.GetGridSettings())},
                                {u"Acoes"_s, acoesTela(m)},
                                {u"Layout"_s, TnUtilDMWeb::LayoutWeb(m)},
                                {u"ConfigExtra"_s, m.PegarJsonConfigExtra()}});
    }
    if (operacao == u"acao"_s && detalhe.isEmpty()) {
        const QJsonObject corpo = lerObjeto(pedido);
        const QString nome = textoMembro(corpo, u"Acao"_s);
        TnActionList* acoes = m.AcoesTela();
        TnAction* acao = acoes && !nome.isEmpty() ? acoes->FindAction(nome) : nullptr;
        if (!acao || !acao->CriarHTTP() || !acao->Visible())
            recusar(404, u"Ação não encontrada: %1."_s.arg(nome.left(100)));
        if (acao->ControlaDireito() &&
            !Ndmdireitousuario_u::nDMDireitoUsuario().TemDireito(acoes->NomeDireito(*acao)))
            recusar(403, u"O usuário não tem direito de acesso a %1."_s.arg(acao->Caption()));
        if (!acao->Enabled()) recusar(422, u"A ação %1 não está disponível."_s.arg(acao->Caption()));
        desfazer(m);
        if (corpo.contains(u"Chave"_s) &&
            !TnUtilDMWeb::EncontrarRegistroDM(m, objetoMembro(corpo, u"Chave"_s)))
            recusar(404, u"Registro não encontrado."_s);
        pedidoAbrir.reset();
        {
            const Ndialogs::SemPerguntas semPerguntas(u"ação da edição web"_s);
            acao->Execute();
        }
        QJsonObject resposta{{u"Ok"_s, true}};
        if (pedidoAbrir) {
            QJsonObject valores;
            for (const auto& [nomeValor, valor] : pedidoAbrir->valores)
                valores.insert(nomeValor, QJsonValue::fromVariant(valor));
            resposta.insert(u"Abrir"_s,
                            QJsonObject{{u"Tipo"_s, pedidoAbrir->tipo == PedidoAbrirClasse::Tipo::Cadastro
                                                        ? u"cadastro"_s
                                                        : u"processo"_s},
                                        {u"Classe"_s, pedidoAbrir->classe},
                                        {u"Valores"_s, valores},
                                        {u"Executar"_s, pedidoAbrir->executar}});
            pedidoAbrir.reset();
        }
        return json(200, resposta);
    }
    if (operacao == u"registros"_s && detalhe.isEmpty()) {
        desfazer(m);
        const QUrlQuery& q = pedido.consulta;
        const int inicio = qMax(0, q.queryItemValue(u"inicio"_s).toInt());
        int quantidade = q.queryItemValue(u"quantidade"_s).toInt();
        if (quantidade <= 0 || quantidade > 500) quantidade = 50;
        const QString ordem = q.queryItemValue(u"ordem"_s);
        const QString filtro = q.queryItemValue(u"filtro"_s).trimmed();
        const QString campoFiltro = q.queryItemValue(u"campo"_s);
        // Fields are named by the client: only names of the module's own fields are used.
        if (!ordem.isEmpty()) {
            const TnField* campo = dataSet.FindField(ordem);
            if (!campo) recusar(400, u"Campo de ordem desconhecido."_s);
            const bool descendente = q.queryItemValue(u"desc"_s) == u"1"_s;
            if (descendente) {
                dataSet.AddIndex(u"WebOrdem"_s, campo->FieldName(), {}, campo->FieldName());
                dataSet.SetIndexName(u"WebOrdem"_s);
            } else {
                dataSet.SetIndexFieldNames(campo->FieldName());
            }
        }
        QList<const TnField*> camposFiltro;
        if (!campoFiltro.isEmpty()) {
            const TnField* campo = dataSet.FindField(campoFiltro);
            if (!campo) recusar(400, u"Campo de filtro desconhecido."_s);
            camposFiltro.append(campo);
        } else {
            for (int i = 0; i < dataSet.FieldCount(); ++i)
                if (dataSet.Fields(i).Visible()) camposFiltro.append(&dataSet.Fields(i));
        }
        // Rows read a packet at a time (or on demand) are read as far as the page needs.
        if (m.SobDemanda() && dataSet.RecordCount() == 0) m.FetchRegistros(QString());
        if (m.PacketRecords() > 0 && filtro.isEmpty() && ordem.isEmpty())
            while (dataSet.RecordCount() < inicio + quantidade && m.GetNextPacket() > 0) {
            }
        else if (m.PacketRecords() > 0)
            while (m.GetNextPacket() > 0) {
            }
        // The footer sums of the grid settings, over every row the filter keeps.
        std::vector<std::pair<const TnField*, Bcd>> somas;
        const TnGridSettings& grade = dataSet.GetGridSettings();
        if (grade.GridOptions.Contem(TnGridOption::goTotalizarValores))
            for (const QString& nome : grade.GridSummaries.SumFields.split(u';', Qt::SkipEmptyParts))
                if (const TnField* campo = dataSet.FindField(nome.trimmed());
                    campo && TnUtilConsultaWeb::NomeTipo(*campo) != u"texto"_s)
                    somas.emplace_back(campo, Bcd());
        QJsonArray registros;
        int total = 0;
        const TnBookmark marca = dataSet.Bookmark();
        dataSet.DisableControls();
        dataSet.First();
        while (!dataSet.Eof()) {
            if (filtro.isEmpty() || contemTexto(dataSet, camposFiltro, filtro)) {
                if (total >= inicio && total < inicio + quantidade) {
                    QJsonObject registro = TnUtilConsultaWeb::RegistroAtual(dataSet);
                    registros.append(registro);
                }
                for (auto& [campo, soma] : somas) {
                    const QVariant valor = campo->Value();
                    if (valor.metaType() == QMetaType::fromType<Bcd>())
                        soma += valor.value<Bcd>();
                    else if (valor.metaType() == QMetaType::fromType<Currency>())
                        soma += Bcd::fromCurrency(valor.value<Currency>());
                    else if (valor.isValid())
                        soma += Bcd::fromDouble(valor.toDouble());
                }
                ++total;
            }
            dataSet.Next();
        }
        if (!marca.isNull() && dataSet.BookmarkValid(marca)) dataSet.GotoBookmark(marca);
        dataSet.EnableControls();
        QJsonObject resposta{{u"Registros"_s, registros}, {u"Total"_s, total}, {u"Inicio"_s, inicio}};
        if (!somas.empty()) {
            QJsonObject totais;
            for (const auto& [campo, soma] : somas) totais.insert(campo->FieldName(), soma.toString());
            resposta.insert(u"Somas"_s, totais);
        }
        return json(200, resposta);
    }
    if (operacao == u"detalhe"_s && !detalhe.isEmpty()) {
        desfazer(m);
        bool declarado = false;
        for (const DetalheDescrito& d : m.InfoDetalhes())
            declarado = declarado || d.Classe.compare(detalhe, Qt::CaseInsensitive) == 0;
        if (!declarado) recusar(404, u"%1 não é um detalhe de %2."_s.arg(detalhe, classe));
        QJsonParseError problema;
        const QJsonDocument chave = QJsonDocument::fromJson(
            pedido.consulta.queryItemValue(u"chave"_s, QUrl::FullyDecoded).toUtf8(), &problema);
        if (problema.error != QJsonParseError::NoError || !chave.isObject())
            recusar(400, u"Informe a chave do registro (objeto JSON)."_s);
        if (!TnUtilDMWeb::EncontrarRegistroDM(m, chave.object())) recusar(404, u"Registro não encontrado."_s);
        TnDMClientDataSet* det = m.CriarDetalhe(detalhe, sessao.Instancia());
        if (!det) recusar(403, u"O usuário não tem direito de acesso a %1."_s.arg(detalhe));
        const QJsonDocument dados = QJsonDocument::fromJson(
            TnUtilConsultaWeb::SerializarDataset(det->nClientDataSet(), true, 500, true).toUtf8());
        return json(200, dados.object());
    }
    if (m.PegarTipoObjeto() != 1) recusar(403, u"%1 é somente para consulta."_s.arg(classe));
    const QJsonObject corpo = lerObjeto(pedido);
    if (operacao == u"campo"_s) {
        // The form's state after the values typed so far; nothing is stored.
        try {
            prepararLinha(m, corpo);
            aplicarValores(m, corpo);
            const QJsonObject resposta = linhaJson(m);
            desfazer(m);
            return json(200, resposta);
        } catch (...) {
            desfazer(m);
            throw;
        }
    }
    if (operacao == u"gravar"_s) {
        try {
            prepararLinha(m, corpo);
            aplicarValores(m, corpo);
            dataSet.Post();
        } catch (...) {
            desfazer(m);
            throw;
        }
        return json(200, linhaJson(m));
    }
    if (operacao == u"excluir"_s) {
        desfazer(m);
        if (!m.TelaPermiteExcluir()) recusar(422, u"Este cadastro não permite excluir registros."_s);
        const QJsonObject chave = objetoMembro(corpo, u"Chave"_s);
        if (chave.isEmpty() || !TnUtilDMWeb::EncontrarRegistroDM(m, chave))
            recusar(404, u"Registro não encontrado; ele pode ter sido excluído por outro usuário."_s);
        dataSet.Delete();
        return json(200, QJsonObject{{u"Ok"_s, true}});
    }
    recusar(404, u"Operação desconhecida: %1."_s.arg(operacao.left(50)));
}

// ---- processes ----

RespostaWeb ServicoWeb::Estado::processo(const PedidoWeb& pedido, SessaoWeb& sessao, const QString& classe,
                                         const QString& operacao) {
    const TnAction* acao = conferirAcesso(classe, false);
    TnDMPtr<TnDMPowerParam> p = Nutilform::CriarDMNovo<TnDMPowerParam>(classe, acao);
    if (!p) recusar(404, u"%1 não é um processo."_s.arg(classe));
    p->Configurar();
    const auto parametros = [&] {
        QJsonArray lista;
        const TzvetPowerParam& pp = p->zvetPowerParam();
        for (int i = 0; i < pp.Count(); ++i) {
            const TzvetParamItem& item = pp.Items(i);
            if (item.Kind() != zvetptUser) continue;
            QJsonObject objeto{
                {u"Alias"_s, item.Alias()},     {u"Titulo"_s, item.Caption()},
                {u"Dica"_s, item.Hint()},       {u"Tipo"_s, nomeTipoParametro(item.TipoValor())},
                {u"Valor"_s, item.AsString()},  {u"Obrigatorio"_s, item.Required()},
                {u"Visivel"_s, item.Visible()}, {u"Habilitado"_s, item.Enabled()}};
            if (!item.NomesValores().isEmpty()) {
                QJsonArray valores;
                for (const ItemNomeValor& v : LerNomesValores(item.NomesValores()))
                    valores.append(QJsonObject{{u"Nome"_s, v.nome}, {u"Valor"_s, v.valor}});
                objeto.insert(u"Valores"_s, valores);
            }
            lista.append(objeto);
        }
        return lista;
    };
    if (operacao.isEmpty())
        return json(200, QJsonObject{{u"Classe"_s, classe},
                                     {u"Titulo"_s, p->zvetPowerParam().Caption().isEmpty()
                                                       ? (acao ? acao->Caption() : classe)
                                                       : p->zvetPowerParam().Caption()},
                                     {u"Parametros"_s, parametros()},
                                     {u"Layout"_s, TnUtilDMWeb::LayoutWeb(*p)}});
    if (operacao != u"executar"_s) recusar(404, u"Operação desconhecida."_s);

    const QJsonObject corpo = lerObjeto(pedido);
    const QJsonObject valores = objetoMembro(corpo, u"Parametros"_s);
    for (auto it = valores.begin(); it != valores.end(); ++it) {
        TzvetParamItem* item = p->zvetPowerParam().FindParam(it.key());
        if (!item || item->Kind() != zvetptUser)
            throw EnParam(it.key().left(100), u"Parâmetro desconhecido: %1."_s.arg(it.key().left(100)));
        const QJsonValue v = it.value();
        const QString texto =
            v.isString()   ? v.toString()
            : v.isBool()   ? (v.toBool() ? u"1"_s : u"0"_s)
            : v.isDouble() ? QString::number(v.toDouble(), 'g', 15).replace(u'.', u',')
            : v.isNull()   ? QString()
                           : (recusar(400, u"O valor de %1 deve ser um texto."_s.arg(it.key())), QString());
        p->SetControlValues(item->Alias(), texto);
    }
    const QJsonValue respostas = corpo.value(u"Respostas"_s);
    if (!respostas.isUndefined() && !respostas.isNull() && !respostas.isArray())
        recusar(400, u"O membro \"Respostas\" deve ser uma lista."_s);
    DialogosWeb dialogos(respostas.toArray());
    Ndialogs::ServicoInstalado instalado(dialogos);
    TnFraProgresso& progresso = p->CriarProgresso();
    progresso.SetObservador(std::make_unique<ObservadorProgressoWeb>(
        [this](const TnFraProgresso& atual) { enviarAndamento(atual); }));
    execucao = Execucao{sessao.numero, &progresso, {}, {}};
    vorb::process_run::ResultadoExecucao resultado;
    try {
        resultado = vorb::process_run::ExecutarProcesso(*p);
    } catch (...) {
        encerrarExecucao(u"Falhou"_s);
        throw;
    }
    QString situacao;
    switch (resultado.situacao) {
        case vorb::process_run::SituacaoExecucao::Concluida:
            situacao = u"Concluida"_s;
            break;
        case vorb::process_run::SituacaoExecucao::Abortada:
            situacao = u"Abortada"_s;
            break;
        case vorb::process_run::SituacaoExecucao::Cancelada:
            situacao = u"Cancelada"_s;
            break;
        case vorb::process_run::SituacaoExecucao::Falhou:
            situacao = u"Falhou"_s;
            break;
    }
    encerrarExecucao(dialogos.Pendente() ? u"Pergunta"_s : situacao);
    QJsonObject resposta{{u"Situacao"_s, situacao},
                         {u"Mensagem"_s, resultado.mensagem},
                         {u"Arvore"_s, arvoreJson(*p->GetMsgTreeLista())},
                         {u"Progresso"_s, progressoJson(progresso)},
                         {u"Avisos"_s, dialogos.Avisos()}};
    // The grid a grid process filled, as its web grid reads it.
    if (auto* grade = dynamic_cast<TnDMPowerParamGrid*>(p.get());
        grade && grade->DataSetGrid() && grade->DataSetGrid()->Active()) {
        QJsonObject dados =
            QJsonDocument::fromJson(TnUtilConsultaWeb::SerializarDataset(*grade->DataSetGrid()).toUtf8())
                .object();
        dados.insert(u"DataSet"_s, grade->DataSetGrid()->Name());
        resposta.insert(u"DataSet"_s, dados);
    }
    if (!resultado.parametro.isEmpty()) resposta.insert(u"Parametro"_s, resultado.parametro);
    if (dialogos.Pendente()) {
        resposta.insert(u"Situacao"_s, u"Pergunta"_s);
        resposta.insert(u"Pergunta"_s, perguntaJson(*dialogos.Pendente()));
    }
    return json(200, resposta);
}

void ServicoWeb::Estado::enviarAndamento(const TnFraProgresso& progresso) {
    if (!execucao || execucao->ouvintes.empty()) return;
    const QByteArray atual = evento("progresso", progressoJson(progresso));
    if (atual == execucao->enviado) return;
    execucao->enviado = atual;
    auto& ouvintes = execucao->ouvintes;
    ouvintes.erase(
        std::remove_if(ouvintes.begin(), ouvintes.end(),
                       [&](const std::shared_ptr<CanalEventos>& canal) { return !canal->Enviar(atual); }),
        ouvintes.end());
}

void ServicoWeb::Estado::encerrarExecucao(const QString& situacao) {
    if (!execucao) return;
    for (const std::shared_ptr<CanalEventos>& canal : execucao->ouvintes) {
        canal->Enviar(evento("fim", QJsonObject{{u"Situacao"_s, situacao}}));
        canal->Fechar();
    }
    execucao.reset();
}

// The run in progress: GET /api/execucao/andamento, POST /api/execucao/cancelar (only the session
// that started it), and GET /api/execucao/eventos: a stream of server-sent events ("progresso"
// with the progress as JSON whenever it changes, "fim" with the "Situacao" when the run ends);
// without a run of the session it sends "fim" at once.
RespostaWeb ServicoWeb::Estado::andamento(const PedidoWeb& pedido, SessaoWeb& sessao,
                                          const QString& operacao) {
    const bool daSessao = execucao && execucao->sessao == sessao.numero;
    if (operacao == u"eventos"_s) {
        if (pedido.metodo != "GET") recusar(405, u"Use GET."_s);
        RespostaWeb resposta;
        resposta.tipo = "text/event-stream";
        resposta.cabecalhos.append({QByteArray("Cache-Control"), QByteArray("no-store")});
        const QByteArray semExecucao = evento("fim", QJsonObject{{u"Situacao"_s, QString()}});
        if (!daSessao) {
            resposta.corpo = semExecucao;
            return resposta;
        }
        resposta.fluxo = [this, semExecucao](std::shared_ptr<CanalEventos> canal) {
            if (!execucao) {
                canal->Enviar(semExecucao);
                canal->Fechar();
                return;
            }
            if (canal->Enviar(evento("progresso", progressoJson(*execucao->progresso))))
                execucao->ouvintes.push_back(std::move(canal));
        };
        return resposta;
    }
    if (operacao == u"andamento"_s) {
        if (pedido.metodo != "GET") recusar(405, u"Use GET."_s);
        if (!daSessao) return json(200, QJsonObject{{u"Executando"_s, false}});
        return json(
            200, QJsonObject{{u"Executando"_s, true}, {u"Progresso"_s, progressoJson(*execucao->progresso)}});
    }
    if (operacao == u"cancelar"_s) {
        if (pedido.metodo != "POST") recusar(405, u"Use POST."_s);
        if (!daSessao) recusar(404, u"Nenhum processo desta sessão está em execução."_s);
        execucao->progresso->Cancelar();
        return json(200, QJsonObject{{u"Ok"_s, true}});
    }
    recusar(404, u"Rota não encontrada."_s);
}

// ---- published routines ----

RespostaWeb ServicoWeb::Estado::rotina(const PedidoWeb& pedido, const QString& classe, const QString& nome) {
    const std::optional<RotinaPublicada> r = vorb::routines::PegarRotina(classe, nome);
    if (!r) recusar(404, u"Rotina não encontrada: %1.%2."_s.arg(classe, nome.left(100)));
    if (!Ndmdireitousuario_u::nDMDireitoUsuario().PodeCriar(r->classe))
        recusar(403, u"O usuário não tem direito de acesso a %1."_s.arg(r->classe));
    const QJsonObject corpo = lerObjeto(pedido);
    const ArgumentosRotina argumentos = vorb::routines::LerArgumentos(*r, corpo);
    // A routine answers with no question put: the browser is not waiting for one.
    const Ndialogs::SemPerguntas semPerguntas(u"rotina da edição web"_s);
    const QJsonValue resultado = r->funcao(argumentos);
    return json(200, resultado);
}
