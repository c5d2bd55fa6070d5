#include "framework/runner/ExecucaoHeadless.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>
#include <cstdio>
#include <optional>

#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "framework/app/DireitoUsuario.h"
#include "framework/app/LinhaComando.h"
#include "framework/app/RegistroClasses.h"
#include "framework/app/Usuario.h"
#include "framework/core/DateText.h"
#include "framework/core/Errors.h"
#include "framework/core/NumberText.h"
#include "framework/core/Session.h"
#include "framework/core/Sinais.h"
#include "framework/data/Nutilform.h"
#include "framework/db/ConexaoConfig.h"
#include "framework/db/Nutilsequence.h"
#include "framework/db/TnDMConexao.h"
#include "framework/process/ExecucaoProcesso.h"
#include "framework/process/ProgressoConsole.h"
#include "framework/process/TnDMPowerParam.h"

namespace vorb::headless {

namespace {

const QString VariavelSenha = QStringLiteral("VORB_SENHA");

// One line of the descriptor; nothing when a signal ended the wait.
std::optional<QString> lerLinha(int descritor) {
    QByteArray linha;
    for (;;) {
        if (!vorb::os_signals::AguardarEntrada(descritor)) return std::nullopt;
        char byte = 0;
        const ssize_t lido = ::read(descritor, &byte, 1);
        if (lido < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (lido <= 0 || byte == '\n') break;
        linha.append(byte);
    }
    if (linha.endsWith('\r')) linha.chop(1);
    return QString::fromUtf8(linha);
}

}  // namespace

std::optional<QString> LerSenha(int descritor, const QString& pedido) {
    QTextStream(stderr) << pedido << Qt::flush;
    termios anterior{};
    const bool semEco = isatty(descritor) && tcgetattr(descritor, &anterior) == 0;
    if (semEco) {
        termios novo = anterior;
        novo.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(descritor, TCSANOW, &novo);
    }
    const std::optional<QString> linha = lerLinha(descritor);
    if (semEco) {
        tcsetattr(descritor, TCSANOW, &anterior);
        QTextStream(stderr) << '\n';
    }
    return linha;
}

namespace {

// The person's side of a headless run: the request's answers, given once.
class InteracaoHeadless : public Nutilprojeto::InteracaoProjeto {
  public:
    InteracaoHeadless(const PedidoProcesso& pedido, QTextStream& saida, QTextStream& erros)
        : pedido_(pedido), saida_(saida), erros_(erros) {}

    std::optional<QString> pedirSenhaAdministrador(const QString& usuario) override {
        erros_ << QStringLiteral(
                      "Nenhum usuário cadastrado: o administrador %1 será criado com a senha informada.")
                      .arg(usuario)
               << Qt::endl;
        return senha();
    }

    std::optional<Nutilprojeto::CredenciaisLogin> pedirLogin(const QString&, const QString& recusa) override {
        if (!recusa.isEmpty()) {
            erros_ << QStringLiteral("Erro: ") << recusa << Qt::endl;
            return std::nullopt;
        }
        const QString usuario = pedido_.usuario.isEmpty() ? TnDMUsuario::NomeAdministrador : pedido_.usuario;
        const std::optional<QString> lida = senha();
        if (!lida) return std::nullopt;
        return Nutilprojeto::CredenciaisLogin{usuario, *lida};
    }

    std::optional<Nutilprojeto::SelecaoProjeto> escolherSelecao(const QString& problema) override {
        if (!problema.isEmpty()) {
            erros_ << QStringLiteral("Erro: ") << problema << Qt::endl;
            return std::nullopt;
        }
        return pedido_.selecao;
    }

    int executar(TnFrmMenuBase&) override { return ExecutarPedido(pedido_, saida_, erros_); }

    void mostrarErro(const QString& mensagem) override {
        erros_ << QStringLiteral("Erro: ") << mensagem << Qt::endl;
    }

  private:
    std::optional<QString> senha() {
        if (!senha_) {
            senha_ = qEnvironmentVariableIsSet(VariavelSenha.toLatin1().constData())
                         ? qEnvironmentVariable(VariavelSenha.toLatin1().constData())
                         : LerSenha(STDIN_FILENO, QStringLiteral("Senha: "));
        }
        return senha_;
    }

    const PedidoProcesso& pedido_;
    QTextStream& saida_;
    QTextStream& erros_;
    std::optional<QString> senha_;
};

int lerCodigo(const QCommandLineParser& parser, const QCommandLineOption& opcao, const QString& oQue) {
    if (!parser.isSet(opcao))
        throw EnError(QStringLiteral("Informe %1 (--%2).").arg(oQue, opcao.names().first()));
    int codigo = 0;
    if (!Nutil::TryStrToInt(parser.value(opcao), codigo) || codigo <= 0)
        throw EnError(
            QStringLiteral("O código %1 informado em --%2 não é válido: use um número maior que zero.")
                .arg(parser.value(opcao), opcao.names().first()));
    return codigo;
}

QDate lerData(const QCommandLineParser& parser, const QCommandLineOption& opcao, const QString& oQue) {
    if (!parser.isSet(opcao))
        throw EnError(QStringLiteral("Informe %1 (--%2).").arg(oQue, opcao.names().first()));
    QDate data;
    if (!Nutil::TryStrToDate(parser.value(opcao), data))
        throw EnError(QStringLiteral("A data \"%1\" informada em --%2 não é válida: use dd/mm/aaaa.")
                          .arg(parser.value(opcao), opcao.names().first()));
    return data;
}

}  // namespace

QString TextoAjuda() {
    return QStringLiteral(
        "Uso: vorb processo <Classe> --empresa N --estab N --inicio dd/mm/aaaa --fim dd/mm/aaaa\n"
        "                   [--param alias=valor]... [--usuario nome] [--arquivo banco.fdb]\n\n"
        "Executa um processo pelo nome da classe para a empresa, o estabelecimento e o período\n"
        "informados, com os parâmetros dados (os demais ficam com os valores padrão do processo), e\n"
        "mostra a árvore de mensagens. Perguntas não são feitas: vale a resposta padrão de cada uma.\n"
        "A senha vem da variável de ambiente VORB_SENHA ou, sem ela, da entrada padrão.\n\n"
        "Código de saída: 0 concluído sem erro; 1 erro (mensagem de erro na árvore, falha, login\n"
        "recusado); 2 linha de comando inválida; 3 execução cancelada.");
}

PedidoProcesso LerPedidoProcesso(const QStringList& argumentos) {
    QCommandLineParser parser;
    const QCommandLineOption empresa(QStringLiteral("empresa"), QString(), QStringLiteral("N"));
    const QCommandLineOption estab(QStringLiteral("estab"), QString(), QStringLiteral("N"));
    const QCommandLineOption inicio(QStringLiteral("inicio"), QString(), QStringLiteral("data"));
    const QCommandLineOption fim(QStringLiteral("fim"), QString(), QStringLiteral("data"));
    const QCommandLineOption param(QStringLiteral("param"), QString(), QStringLiteral("alias=valor"));
    const QCommandLineOption usuario(QStringLiteral("usuario"), QString(), QStringLiteral("nome"));
    const QCommandLineOption arquivo(QStringLiteral("arquivo"), QString(), QStringLiteral("caminho"));
    parser.addOptions({empresa, estab, inicio, fim, param, usuario, arquivo});
    if (!parser.parse(QStringList{QStringLiteral("vorb")} + argumentos)) throw EnError(parser.errorText());

    const QStringList posicionais = parser.positionalArguments();
    if (posicionais.isEmpty()) throw EnError(QStringLiteral("Informe a classe do processo a executar."));
    if (posicionais.size() > 1)
        throw EnError(
            QStringLiteral("Argumentos a mais: %1.").arg(posicionais.mid(1).join(QLatin1Char(' '))));

    PedidoProcesso pedido;
    pedido.classe = posicionais.first();
    pedido.selecao.empresa = lerCodigo(parser, empresa, QStringLiteral("a empresa"));
    pedido.selecao.estab = lerCodigo(parser, estab, QStringLiteral("o estabelecimento"));
    pedido.selecao.inicio = lerData(parser, inicio, QStringLiteral("a data inicial do período"));
    pedido.selecao.fim = lerData(parser, fim, QStringLiteral("a data final do período"));
    for (const QString& atribuicao : parser.values(param)) {
        const qsizetype igual = atribuicao.indexOf(QLatin1Char('='));
        const QString alias = atribuicao.left(igual).trimmed();
        if (igual < 0 || alias.isEmpty())
            throw EnError(
                QStringLiteral("Parâmetro \"%1\" inválido: escreva --param alias=valor.").arg(atribuicao));
        pedido.parametros.append({alias, atribuicao.mid(igual + 1)});
    }
    pedido.usuario = parser.value(usuario);
    if (parser.isSet(arquivo))
        pedido.arquivoBanco = QDir::cleanPath(QDir::current().absoluteFilePath(parser.value(arquivo)));
    return pedido;
}

int ExecutarPedido(const PedidoProcesso& pedido, QTextStream& saida, QTextStream& erros) {
    // Judged from the registry: a class that is not a process (a window, a register) is never built.
    if (!Nutilform::ClasseRegistrada(pedido.classe)) {
        erros << QStringLiteral("Erro: processo não encontrado: %1. Verifique o nome da classe.")
                     .arg(pedido.classe)
              << Qt::endl;
        return SaidaUso;
    }
    if (!Nutilform::ClasseDerivaDe<TnDMPowerParam>(pedido.classe)) {
        erros << QStringLiteral("Erro: %1 não é um processo.").arg(pedido.classe) << Qt::endl;
        return SaidaUso;
    }
    if (!Ndmdireitousuario_u::nDMDireitoUsuario().PodeCriar(pedido.classe)) {
        erros << QStringLiteral("Erro: o usuário %1 não tem direito de executar %2.")
                     .arg(Nutil::nomeUsuarioLogado(), pedido.classe)
              << Qt::endl;
        return SaidaErro;
    }
    TnDMPtr<TnDMPowerParam> processo;
    try {
        processo = Nutilform::CriarDMNovo<TnDMPowerParam>(pedido.classe);
        if (!processo) {
            erros << (Nutilform::ClasseRegistrada(pedido.classe)
                          ? QStringLiteral("Erro: %1 não é um processo.").arg(pedido.classe)
                          : QStringLiteral("Erro: processo não encontrado: %1. Verifique o nome da classe.")
                                .arg(pedido.classe))
                  << Qt::endl;
            return SaidaUso;
        }
        processo->zvetPowerParam().RestaurarPadroes();
        processo->CarregarValoresSelecao();
        for (const auto& [alias, valor] : pedido.parametros) processo->Param(alias).SetAsString(valor);
    } catch (const EnError& erro) {
        erros << QStringLiteral("Erro: ") << erro.message() << Qt::endl;
        return SaidaUso;
    }

    const vorb::process_run::ResultadoExecucao resultado =
        vorb::process_run::ExecutarProcesso(*processo, {.limparMensagens = true, .lembrarParametros = false});
    saida << processo->GetMsgTreeLista()->Texto() << Qt::flush;
    switch (resultado.situacao) {
        case vorb::process_run::SituacaoExecucao::Abortada:
            erros << QStringLiteral("Erro: o processo foi interrompido sem concluir.") << Qt::endl;
            return SaidaErro;
        case vorb::process_run::SituacaoExecucao::Cancelada:
            return SaidaCancelada;
        case vorb::process_run::SituacaoExecucao::Falhou:
            return SaidaErro;
        case vorb::process_run::SituacaoExecucao::Concluida:
            break;
    }
    return processo->GetMsgTreeLista()->TemErro() ? SaidaErro : SaidaOk;
}

int ExecutarComandoProcesso(const QStringList& argumentos, const QString& classeMenu) {
    QTextStream saida(stdout);
    QTextStream erros(stderr);
    if (argumentos.contains(QStringLiteral("--help")) || argumentos.contains(QStringLiteral("-h"))) {
        saida << TextoAjuda() << Qt::endl;
        return SaidaOk;
    }
    PedidoProcesso pedido;
    try {
        pedido = LerPedidoProcesso(argumentos);
    } catch (const EnError& erro) {
        erros << QStringLiteral("Erro: ") << erro.message() << Qt::endl
              << QStringLiteral("Use \"vorb processo --help\" para ver as opções.") << Qt::endl;
        return SaidaUso;
    }

    TnDMConexao& conexao = nDMConexao();
    bool conectouAqui = false;
    if (!pedido.arquivoBanco.isEmpty() && !conexao.Conectado()) {
        ConexaoConfig config = ConexaoConfig::padrao();
        config.arquivo = pedido.arquivoBanco;
        try {
            conexao.Conectar(config, false);
        } catch (const EnError& erro) {
            erros << QStringLiteral("Erro: ") << erro.message() << Qt::endl;
            return SaidaErro;
        }
        conectouAqui = true;
    }

    // What this run changes in the process's state is put back when it ends.
    struct Ambiente {
        Nutilprojeto::InteracaoProjeto* interacaoAnterior = Nutilprojeto::interacaoProjeto();
        ~Ambiente() {
            Nutilprojeto::SetInteracaoProjeto(interacaoAnterior);
            Nfraprogresso_u::SetFabricaObservador({});
            U_funcoes::SetExecucaoAutomatica(false);
        }
    } ambiente;
    InteracaoHeadless interacao(pedido, saida, erros);
    Nutilprojeto::SetInteracaoProjeto(&interacao);
    Nfraprogresso_u::SetFabricaObservador([] { return std::make_unique<ProgressoConsole>(); });
    U_funcoes::SetExecucaoAutomatica(true);

    const QString classeFormulario = !classeMenu.isEmpty() && Nutilform::ClasseRegistrada(classeMenu)
                                         ? classeMenu
                                         : QStringLiteral("TnFrmMenuBase");
    TnFrmMenuBase* formPrincipal = nullptr;
    const int codigo =
        Nutilprojeto::ExecutarProjeto(QStringLiteral("Vorb"), QString(), classeFormulario, formPrincipal);
    if (conectouAqui) {
        Nutilsequence::FecharConexao();
        conexao.Desconectar();
    }
    return codigo;
}

}  // namespace vorb::headless
