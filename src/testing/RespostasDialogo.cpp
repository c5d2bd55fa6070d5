#include "testing/RespostasDialogo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using Ndialogs::Pergunta;

RespostasDialogo::RespostasDialogo() : anterior_(Ndialogs::instalarServicoDialogos(this)) {}

RespostasDialogo::~RespostasDialogo() {
    Ndialogs::instalarServicoDialogos(anterior_);
    if (!fila_.isEmpty()) {
        QStringList restantes;
        for (const Resposta& resposta : fila_) {
            restantes.append(resposta.tipo == Resposta::Tipo::Indice ? QString::number(resposta.indice)
                                                                     : resposta.botaoOuTexto);
        }
        ADD_FAILURE() << "Respostas de diálogo não usadas: " << restantes.join(u", "_s).toStdString();
    }
}

RespostasDialogo& RespostasDialogo::responder(const QString& botao, const QString& trechoEsperado) {
    fila_.append({Resposta::Tipo::Botao, botao, -1, trechoEsperado});
    return *this;
}

RespostasDialogo& RespostasDialogo::responderIndice(int indice, const QString& trechoEsperado) {
    fila_.append({Resposta::Tipo::Indice, QString(), indice, trechoEsperado});
    return *this;
}

RespostasDialogo& RespostasDialogo::responderTexto(const QString& valor, const QString& trechoEsperado) {
    fila_.append({Resposta::Tipo::Texto, valor, -1, trechoEsperado});
    return *this;
}

RespostasDialogo& RespostasDialogo::cancelarTexto(const QString& trechoEsperado) {
    fila_.append({Resposta::Tipo::CancelarTexto, QString(), -1, trechoEsperado});
    return *this;
}

QStringList RespostasDialogo::textosPerguntas() const {
    QStringList textos;
    for (const Pergunta& pergunta : perguntas_) textos.append(pergunta.texto);
    return textos;
}

QStringList RespostasDialogo::textosAvisos() const {
    QStringList textos;
    for (const Pergunta& aviso : avisos_) textos.append(aviso.texto);
    return textos;
}

void RespostasDialogo::falhar(const QString& motivo, const Pergunta& pergunta) {
    QString detalhe = motivo + u": \""_s + pergunta.texto + u'"';
    if (!pergunta.botoes.isEmpty()) detalhe += u" ("_s + pergunta.botoes.join(u'/') + ')';
    ADD_FAILURE() << detalhe.toStdString();
    throw PerguntaInesperada(detalhe.toStdString());
}

RespostasDialogo::Resposta RespostasDialogo::proxima(const Pergunta& pergunta) {
    perguntas_.append(pergunta);
    if (fila_.isEmpty()) falhar(u"Pergunta inesperada"_s, pergunta);
    Resposta resposta = fila_.takeFirst();
    if (!resposta.trechoEsperado.isEmpty() && !pergunta.texto.contains(resposta.trechoEsperado)) {
        falhar(u"A pergunta não contém \""_s + resposta.trechoEsperado + u'"', pergunta);
    }
    return resposta;
}

int RespostasDialogo::perguntar(const Pergunta& pergunta) {
    const Resposta resposta = proxima(pergunta);
    switch (resposta.tipo) {
        case Resposta::Tipo::Botao: {
            const int indice = pergunta.botoes.indexOf(resposta.botaoOuTexto);
            if (indice < 0) falhar(u"Sem o botão \""_s + resposta.botaoOuTexto + '"', pergunta);
            return indice;
        }
        case Resposta::Tipo::Indice:
            if (resposta.indice < 0 || resposta.indice >= pergunta.botoes.size()) {
                falhar(u"Sem o botão de índice "_s + QString::number(resposta.indice), pergunta);
            }
            return resposta.indice;
        case Resposta::Tipo::Texto:
        case Resposta::Tipo::CancelarTexto:
            break;
    }
    falhar(u"Resposta de texto para uma pergunta com botões"_s, pergunta);
}

bool RespostasDialogo::pedirTexto(const Pergunta& pergunta, QString& valor) {
    const Resposta resposta = proxima(pergunta);
    switch (resposta.tipo) {
        case Resposta::Tipo::Texto:
            valor = resposta.botaoOuTexto;
            return true;
        case Resposta::Tipo::CancelarTexto:
            return false;
        case Resposta::Tipo::Botao:
        case Resposta::Tipo::Indice:
            break;
    }
    falhar(u"Resposta de botão para um pedido de texto"_s, pergunta);
}

void RespostasDialogo::mostrar(const Pergunta& pergunta) {
    avisos_.append(pergunta);
}

void RespostasDialogo::registrarSemPergunta(const Pergunta& pergunta, int) {
    semPergunta_.append(pergunta);
}
