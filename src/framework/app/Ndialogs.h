#pragma once

#include <QString>
#include <QStringList>

// Questions and notices to the user. Business code calls the functions below; what answers
// them is the dialogs service installed for the run:
// - the program installs the one that shows Qt dialogs;
// - a test installs an answer queue (src/testing/RespostasDialogo.h);
// - with none installed there is no screen, and no question is asked.
//
// The rule that no question is asked. A question (nMessageDlg, nInputQuery) is not put to the
// installed service while a SemPerguntas is held (import mode, maintenance-screen mode), in
// the job runner (Nutil::EhExecutorJobs()) or when no service is installed. Then:
// - nMessageDlg answers `padrao` (the default button's index); 0 when `padrao` is not an
//   index of `botoes`;
// - nInputQuery answers false and leaves the value unchanged;
// - notices (nShowMessage, nShowMessageLongo, nShowMessageConfig) are not shown.
// Each of them is written to the program's log as a summary line, so an unattended run can be
// traced, and is handed to the installed service's registrarSemPergunta (tests check it there).
// The framework's test mode (Nutil::ModoTeste) is not part of this rule: the processes that
// skip a confirmation in test mode check it themselves.
namespace Ndialogs {

enum class TipoDialogo { Confirmacao, Aviso, Informacao, Erro };

// The button captions the system uses.
inline const QString BotaoSim = QStringLiteral("Sim");
inline const QString BotaoNao = QStringLiteral("Não");
inline const QString BotaoCancelar = QStringLiteral("Cancelar");
inline const QString BotaoOk = QStringLiteral("Ok");
inline const QString BotaoSimParaTodos = QStringLiteral("Sim para todos");
inline const QString BotaoInserirNovo = QStringLiteral("Inserir novo");
inline const QString BotaoAlterarEste = QStringLiteral("Alterar este");

QStringList BotoesSimNao();          // "Sim" 0, "Não" 1
QStringList BotoesSimNaoCancelar();  // "Sim" 0, "Não" 1, "Cancelar" 2

// Asks `texto` with the buttons in this order and answers the index of the button pressed,
// from 0. An empty list means the single button "Ok". `padrao` is the button that has the
// focus, and the answer when no question may be asked.
int nMessageDlg(const QString& texto, TipoDialogo tipo, const QStringList& botoes, int padrao = 0);

// A yes/no confirmation: true when "Sim" was pressed (or is the default where no question
// may be asked).
bool DialogPerguntaSimNao(const QString& texto, bool padraoSim = true);

// A notice with the single button "Ok".
void nShowMessage(const QString& texto);

// A long text (lists of findings, file contents) in a dialog that scrolls.
void nShowMessageLongo(const QString& texto, const QString& titulo = QString());

// A notice that offers to open the register or process `classe` where the user sets up what
// is missing.
void nShowMessageConfig(const QString& classe, const QString& titulo, const QString& texto);

// Asks for one value: `valor` comes in as the proposed text and goes out as typed when the
// user confirms (true); on cancel it is left unchanged (false).
bool nInputQuery(const QString& titulo, const QString& prompt, QString& valor);

// What a question or notice was, as handed to the service.
struct Pergunta {
    enum class Forma { Mensagem, Entrada, Aviso, TextoLongo, AvisoConfig };
    Forma forma = Forma::Mensagem;
    QString texto;
    TipoDialogo tipo = TipoDialogo::Confirmacao;
    QStringList botoes;  // Mensagem only; never empty there
    int padrao = 0;      // Mensagem: the default button, always an index of `botoes`
    QString titulo;      // Entrada, TextoLongo, AvisoConfig
    QString valor;       // Entrada: the proposed text
    QString classe;      // AvisoConfig: the class offered
};

// One way of answering the user's questions.
class ServicoDialogos {
  public:
    virtual ~ServicoDialogos() = default;

    // Mensagem: answers an index of pergunta.botoes. A dialog closed without a choice answers
    // the last button's index (the one that declines: "Não", "Cancelar").
    virtual int perguntar(const Pergunta& pergunta) = 0;
    // Entrada: true and the typed text in `valor` when confirmed.
    virtual bool pedirTexto(const Pergunta& pergunta, QString& valor) = 0;
    // Aviso, TextoLongo, AvisoConfig.
    virtual void mostrar(const Pergunta& pergunta) = 0;
    // A question or notice that the rule kept from the user, with the answer taken for it
    // (the button's index; -1 for notices and inputs).
    virtual void registrarSemPergunta(const Pergunta& pergunta, int respostaTomada) {}
};

// The installed service, or null. Installing answers the one it replaces; the caller keeps
// ownership of both.
ServicoDialogos* servicoDialogos();
ServicoDialogos* instalarServicoDialogos(ServicoDialogos* servico);

// Installs a service for the life of this object and puts the previous one back afterwards.
class ServicoInstalado {
  public:
    explicit ServicoInstalado(ServicoDialogos& servico);
    ~ServicoInstalado();
    ServicoInstalado(const ServicoInstalado&) = delete;
    ServicoInstalado& operator=(const ServicoInstalado&) = delete;

  private:
    ServicoDialogos* anterior_;
};

// Held by import mode and maintenance-screen mode while they run: no question is asked on
// this thread until the last one is released. Nests.
class SemPerguntas {
  public:
    explicit SemPerguntas(const QString& motivo = QString());
    ~SemPerguntas();
    SemPerguntas(const SemPerguntas&) = delete;
    SemPerguntas& operator=(const SemPerguntas&) = delete;
};

// Whether a question put now would reach the user (or the test's answer queue).
bool PodePerguntar();

}  // namespace Ndialogs
