#include "framework/app/AcoesPadrao.h"

#include <mutex>

#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

namespace {

struct Abridor {
    std::mutex mutex;
    AbridorClasses abrir;
};

Abridor& abridor() {
    static Abridor instance;
    return instance;
}

}  // namespace

QStringList TnOpcoesForm::Campos(const QString& lista) {
    QStringList result;
    for (const QString& parte : lista.split(u';')) {
        const QString campo = parte.trimmed();
        if (!campo.isEmpty()) result.append(campo);
    }
    return result;
}

namespace Nutilform {

void SetAbridorClasses(AbridorClasses abrir) {
    Abridor& a = abridor();
    std::lock_guard lock(a.mutex);
    a.abrir = std::move(abrir);
}

}  // namespace Nutilform

bool TnActAbrirProcesso::Execute() {
    if (!OnExecute()) {
        ExecuteLocal();
        return true;
    }
    TnAction::Execute();
    if (formOptions_.executarDepoisAction) ExecuteLocal();
    return true;
}

void TnActAbrirProcesso::ExecuteLocal() {
    const TnOpcoesForm& opcoes = formOptions_;
    if (opcoes.classe.trimmed().isEmpty())
        throw EnError(u"A ação %1 não indica o que deve abrir."_s.arg(Name()));
    const QStringList& destino = opcoes.camposDetalhe.isEmpty() ? opcoes.camposMestre : opcoes.camposDetalhe;
    if (destino.size() != opcoes.camposMestre.size())
        throw EnError(u"A ação %1 liga %2 campos do registro a %3 campos de destino."_s.arg(Name())
                          .arg(opcoes.camposMestre.size())
                          .arg(destino.size()));
    if (!opcoes.camposMestre.isEmpty() && !opcoes.mestre)
        throw EnError(u"A ação %1 não tem o registro de onde tirar os valores."_s.arg(Name()));

    PedidoAbrirClasse pedido;
    pedido.tipo = tipoPedido();
    pedido.classe = opcoes.classe.trimmed();
    for (qsizetype i = 0; i < opcoes.camposMestre.size(); ++i)
        pedido.valores.append({destino.at(i), opcoes.mestre(opcoes.camposMestre.at(i))});
    pedido.modal = opcoes.modal;
    pedido.executar = executarAoAbrir();
    pedido.ignorarSelecao = opcoes.ignorarSelecao;
    pedido.classeCss = opcoes.classeCss;
    pedido.largura = opcoes.largura;
    pedido.altura = opcoes.altura;
    pedido.acao = this;

    AbridorClasses abrir;
    {
        Abridor& a = abridor();
        std::lock_guard lock(a.mutex);
        abrir = a.abrir;
    }
    if (!abrir) throw EnError(u"Não há como abrir \"%1\" nesta execução do programa."_s.arg(pedido.classe));
    abrir(pedido);
}
