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

using namespace Qt::StringLiterals;

namespace vorb::headless {

namespace {

const QString VariavelSenha = u"VORB_SENHA"_s;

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
        erros_ << u"Nenhum usuário cadastrado: o administrador %1 será criado com a senha informada."_s.arg(
                      usuario)
               << Qt::endl;
        return senha();
    }

    std::optional<Nutilprojeto::CredenciaisLogin> pedirLogin(const QString&, const QString& recusa) override {
        if (!recusa.isEmpty()) {
            erros_ << u"Erro: "_s << recusa << Qt::endl;
            return std::nullopt;
        }
        const QString usuario = pedido_.usuario.isEmpty() ? TnDMUsuario::NomeAdministrador : pedido_.usuario;
        const std::optional<QString> lida = senha();
        if (!lida) return std::nullopt;
        return Nutilprojeto::CredenciaisLogin{usuario, *lida};
    }

    std::optional<Nutilprojeto::SelecaoProjeto> escolherSelecao(const QString& problema) override {
        if (!problema.isEmpty()) {
            erros_ << u"Erro: "_s << problema << Qt::endl;
            return std::nullopt;
        }
        return pedido_.selecao;
    }

    int executar(TnFrmMenuBase&) override { return ExecutarPedido(pedido_, saida_, erros_); }

    void mostrarErro(const QString& mensagem) override { erros_ << u"Erro: "_s << mensagem << Qt::endl; }

  private:
    std::optional<QString> senha() {
        if (!senha_) {
            senha_ = qEnvironmentVariableIsSet(VariavelSenha.toLatin1().constData())
                         ? qEnvironmentVariable(VariavelSenha.toLatin1().constData())
                         : LerSenha(STDIN_FILENO, u"Senha: "_s);
        }
        return senha_;
    }

    const PedidoProcesso& pedido_;
    QTextStream& saida_;
    QTextStream& erros_;
    std::optional<QString> senha_;
};

int lerCodigo(const QCommandLineParser& parser, const QCommandLineOption& opcao, const QString& oQue) {
    if (!parser.isSet(opcao)) throw EnError(u"Informe %1 (--%2)."_s.arg(oQue, opcao.names().first()));
    int codigo = 0;
    if (!Nutil::TryStrToInt(parser.value(opcao), codigo) || codigo <= 0)
        throw EnError(u"O código %1 informado em --%2 não é válido: use um número maior que zero."_s.arg(
            parser.value(opcao), opcao.names().first()));
    return codigo;
}

QDate lerData(const QCommandLineParser& parser, const QCommandLineOption& opcao, const QString& oQue) {
    if (!parser.isSet(opcao)) throw EnError(u"Informe %1 (--%2)."_s.arg(oQue, opcao.names().first()));
    QDate data;
    if (!Nutil::TryStrToDate(parser.value(opcao), data))
        throw EnError(u"A data \"%1\" informada em --%2 não é válida: use dd/mm/aaaa."_s.arg(
            parser.value(opcao), opcao.names().first()));
    return data;
}

}  // namespace

QString TextoAjuda() {
    return u"Uso: vorb processo <Classe> --empresa N --estab N --inicio dd/mm/aaaa --fim dd/mm/aaaa\n"
           "                   [--param alias=valor]... [--usuario nome] [--arquivo banco.fdb]\n\n"
           "Executa um processo pelo nome da classe para a empresa, o estabelecimento e o período\n"
           "informados, com os parâmetros dados (os demais ficam com os valores padrão do processo), e\n"
           "mostra a árvore de mensagens. Perguntas não são feitas: vale a resposta padrão de cada uma.\n"
           "A senha vem da variável de ambiente VORB_SENHA ou, sem ela, da entrada padrão.\n\n"
           "Código de saída: 0 concluído sem erro; 1 erro (mensagem de erro na árvore, falha, login\n"
           "recusado); 2 linha de comando inválida; 3 execução cancelada."_s;
}

PedidoProcesso LerPedidoProcesso(const QStringList& argumentos) {
    QCommandLineParser parser;
    const QCommandLineOption empresa(u"empresa"_s, QString(), u"N"_s);
    const QCommandLineOption estab(u"estab"_s, QString(), u"N"_s);
    const QCommandLineOption inicio(u"inicio"_s, QString(), u"data"_s);
    const QCommandLineOption fim(u"fim"_s, QString(), u"data"_s);
    const QCommandLineOption param(u"param"_s, QString(), u"alias=valor"_s);
    const QCommandLineOption usuario(u"usuario"_s, QString(), u"nome"_s);
    const QCommandLineOption arquivo(u"arquivo"_s, QString(), u"caminho"_s);
    parser.addOptions({empresa, estab, inicio, fim, param, usuario, arquivo});
    if (!parser.parse(QStringList{u"vorb"_s} + argumentos)) throw EnError(parser.errorText());

    const QStringList posicionais = parser.positionalArguments();
    if (posicionais.isEmpty()) throw EnError(u"Informe a classe do processo a executar."_s);
    if (posicionais.size() > 1) throw EnError(u"Argumentos a mais: %1."_s.arg(posicionais.mid(1).join(u' ')));

    PedidoProcesso pedido;
    pedido.classe = posicionais.first();
    pedido.selecao.empresa = lerCodigo(parser, empresa, u"a empresa"_s);
    pedido.selecao.estab = lerCodigo(parser, estab, u"o estabelecimento"_s);
    pedido.selecao.inicio = lerData(parser, inicio, u"a data inicial do período"_s);
    pedido.selecao.fim = lerData(parser, fim, u"a data final do período"_s);
    for (const QString& atribuicao : parser.values(param)) {
        const qsizetype igual = atribuicao.indexOf(u'=');
        const QString alias = atribuicao.left(igual).trimmed();
        if (igual < 0 || alias.isEmpty())
            throw EnError(u"Parâmetro \"%1\" inválido: escreva --param alias=valor."_s.arg(atribuicao));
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
        erros << u"Erro: processo não encontrado: %1. Verifique o nome da classe."_s.arg(pedido.classe)
              << Qt::endl;
        return SaidaUso;
    }
    if (!Nutilform::ClasseDerivaDe<TnDMPowerParam>(pedido.classe)) {
        erros << u"Erro: %1 não é um processo."_s.arg(pedido.classe) << Qt::endl;
        return SaidaUso;
    }
    if (!Ndmdireitousuario_u::nDMDireitoUsuario().PodeCriar(pedido.classe)) {
        erros << u"Erro: o usuário %1 não tem direito de executar %2."_s.arg(Nutil::nomeUsuarioLogado(),
                                                                             pedido.classe)
              << Qt::endl;
        return SaidaErro;
    }
    TnDMPtr<TnDMPowerParam> processo;
    try {
        processo = Nutilform::CriarDMNovo<TnDMPowerParam>(pedido.classe);
        if (!processo) {
            erros << (Nutilform::ClasseRegistrada(pedido.classe)
                          ? u"Erro: %1 não é um processo."_s.arg(pedido.classe)
                          : u"Erro: processo não encontrado: %1. Verifique o nome da classe."_s.arg(
                                pedido.classe))
                  << Qt::endl;
            return SaidaUso;
        }
        processo->zvetPowerParam().RestaurarPadroes();
        processo->CarregarValoresSelecao();
        for (const auto& [alias, valor] : pedido.parametros) processo->Param(alias).SetAsString(valor);
    } catch (const EnError& erro) {
        erros << u"Erro: "_s << erro.message() << Qt::endl;
        return SaidaUso;
    }

    const vorb::process_run::ResultadoExecucao resultado =
        vorb::process_run::ExecutarProcesso(*processo, {.limparMensagens = true, .lembrarParametros = false});
    saida << processo->GetMsgTreeLista()->Texto() << Qt::flush;
    switch (resultado.situacao) {
        case vorb::process_run::SituacaoExecucao::Abortada:
            erros << u"Erro: o processo foi interrompido sem concluir."_s << Qt::endl;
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
    if (argumentos.contains(u"--help"_s) || argumentos.contains(u"-h"_s)) {
        saida << TextoAjuda() << Qt::endl;
        return SaidaOk;
    }
    PedidoProcesso pedido;
    try {
        pedido = LerPedidoProcesso(argumentos);
    } catch (const EnError& erro) {
        erros << u"Erro: "_s << erro.message() << Qt::endl
              << u"Use \"vorb processo --help\" para ver as opções."_s << Qt::endl;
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
            erros << u"Erro: "_s << erro.message() << Qt::endl;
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

    const QString classeFormulario =
        !classeMenu.isEmpty() && Nutilform::ClasseRegistrada(classeMenu) ? classeMenu : u"TnFrmMenuBase"_s;
    TnFrmMenuBase* formPrincipal = nullptr;
    const int codigo = Nutilprojeto::ExecutarProjeto(u"Vorb"_s, QString(), classeFormulario, formPrincipal);
    if (conectouAqui) {
        Nutilsequence::FecharConexao();
        conexao.Desconectar();
    }
    return codigo;
}

}  // namespace vorb::headless
