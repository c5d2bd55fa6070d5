#include "framework/app/Ndialogs.h"

#include <atomic>
#include <vector>

#include "framework/core/Log.h"
#include "framework/core/RunMode.h"

using namespace Qt::StringLiterals;

namespace Ndialogs {

namespace {

std::atomic<ServicoDialogos*> servicoAtual{nullptr};

// The reasons of the SemPerguntas held on this thread, innermost last.
thread_local std::vector<QString> motivosSemPerguntas;

// Why no question may be asked now; empty when one may.
QString motivoSemPergunta() {
    if (!motivosSemPerguntas.empty()) {
        const QString& motivo = motivosSemPerguntas.back();
        return motivo.isEmpty() ? u"sem perguntas"_s : motivo;
    }
    if (Nutil::EhExecutorJobs()) return u"executor de jobs"_s;
    if (servicoAtual.load() == nullptr) return u"sem tela"_s;
    return QString();
}

QString nomeForma(Pergunta::Forma forma) {
    switch (forma) {
        case Pergunta::Forma::Mensagem:
            return u"Pergunta"_s;
        case Pergunta::Forma::Entrada:
            return u"Entrada"_s;
        case Pergunta::Forma::Aviso:
            return u"Aviso"_s;
        case Pergunta::Forma::TextoLongo:
            return u"Texto"_s;
        case Pergunta::Forma::AvisoConfig:
            return u"Aviso de configuração"_s;
    }
    return QString();
}

void registrarSemPergunta(const QString& motivo, const Pergunta& pergunta, int resposta) {
    QString linha = u"Sem pergunta ao usuário ("_s + motivo + u"): "_s + nomeForma(pergunta.forma) + u' ';
    if (!pergunta.titulo.isEmpty()) linha += u'[' + pergunta.titulo + u"] "_s;
    linha += u'"' + pergunta.texto + u'"';
    if (pergunta.forma == Pergunta::Forma::Mensagem) {
        linha += u" ("_s + pergunta.botoes.join(u'/') + u") -> "_s + pergunta.botoes.at(resposta);
    } else if (pergunta.forma == Pergunta::Forma::Entrada) {
        linha += u" -> não informado"_s;
    }
    Nutil::LogarSumario(linha);
    if (ServicoDialogos* servico = servicoAtual.load()) servico->registrarSemPergunta(pergunta, resposta);
}

void mostrarAviso(const Pergunta& aviso) {
    const QString motivo = motivoSemPergunta();
    if (!motivo.isEmpty()) {
        registrarSemPergunta(motivo, aviso, -1);
        return;
    }
    servicoAtual.load()->mostrar(aviso);
}

}  // namespace

QStringList BotoesSimNao() {
    return {BotaoSim, BotaoNao};
}

QStringList BotoesSimNaoCancelar() {
    return {BotaoSim, BotaoNao, BotaoCancelar};
}

int nMessageDlg(const QString& texto, TipoDialogo tipo, const QStringList& botoes, int padrao) {
    Pergunta pergunta;
    pergunta.forma = Pergunta::Forma::Mensagem;
    pergunta.texto = texto;
    pergunta.tipo = tipo;
    pergunta.botoes = botoes.isEmpty() ? QStringList{BotaoOk} : botoes;
    pergunta.padrao = (padrao >= 0 && padrao < pergunta.botoes.size()) ? padrao : 0;

    const QString motivo = motivoSemPergunta();
    if (!motivo.isEmpty()) {
        registrarSemPergunta(motivo, pergunta, pergunta.padrao);
        return pergunta.padrao;
    }
    const int resposta = servicoAtual.load()->perguntar(pergunta);
    // A service that answers outside the buttons is treated as the dialog closed without a
    // choice, so callers can rely on a valid index.
    if (resposta < 0 || resposta >= pergunta.botoes.size()) return pergunta.botoes.size() - 1;
    return resposta;
}

bool DialogPerguntaSimNao(const QString& texto, bool padraoSim) {
    return nMessageDlg(texto, TipoDialogo::Confirmacao, BotoesSimNao(), padraoSim ? 0 : 1) == 0;
}

void nShowMessage(const QString& texto) {
    Pergunta aviso;
    aviso.forma = Pergunta::Forma::Aviso;
    aviso.tipo = TipoDialogo::Informacao;
    aviso.texto = texto;
    mostrarAviso(aviso);
}

void nShowMessageLongo(const QString& texto, const QString& titulo) {
    Pergunta aviso;
    aviso.forma = Pergunta::Forma::TextoLongo;
    aviso.tipo = TipoDialogo::Informacao;
    aviso.texto = texto;
    aviso.titulo = titulo;
    mostrarAviso(aviso);
}

void nShowMessageConfig(const QString& classe, const QString& titulo, const QString& texto) {
    Pergunta aviso;
    aviso.forma = Pergunta::Forma::AvisoConfig;
    aviso.tipo = TipoDialogo::Aviso;
    aviso.texto = texto;
    aviso.titulo = titulo;
    aviso.classe = classe;
    mostrarAviso(aviso);
}

bool nInputQuery(const QString& titulo, const QString& prompt, QString& valor) {
    Pergunta pergunta;
    pergunta.forma = Pergunta::Forma::Entrada;
    pergunta.titulo = titulo;
    pergunta.texto = prompt;
    pergunta.valor = valor;

    const QString motivo = motivoSemPergunta();
    if (!motivo.isEmpty()) {
        registrarSemPergunta(motivo, pergunta, -1);
        return false;
    }
    QString digitado = valor;
    if (!servicoAtual.load()->pedirTexto(pergunta, digitado)) return false;
    valor = digitado;
    return true;
}

ServicoDialogos* servicoDialogos() {
    return servicoAtual.load();
}

ServicoDialogos* instalarServicoDialogos(ServicoDialogos* servico) {
    return servicoAtual.exchange(servico);
}

ServicoInstalado::ServicoInstalado(ServicoDialogos& servico) : anterior_(instalarServicoDialogos(&servico)) {}

ServicoInstalado::~ServicoInstalado() {
    instalarServicoDialogos(anterior_);
}

SemPerguntas::SemPerguntas(const QString& motivo) {
    motivosSemPerguntas.push_back(motivo);
}

SemPerguntas::~SemPerguntas() {
    motivosSemPerguntas.pop_back();
}

bool PodePerguntar() {
    return motivoSemPergunta().isEmpty();
}

}  // namespace Ndialogs
