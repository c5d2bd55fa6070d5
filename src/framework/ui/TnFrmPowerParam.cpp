#include "framework/ui/TnFrmPowerParam.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include "framework/process/Progresso.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/ProgressoQt.h"
#include "framework/ui/TnFraListaMensagemTree.h"
#include "framework/ui/TratamentoErros.h"

using namespace Qt::StringLiterals;

TnFrmPowerParam::TnFrmPowerParam(TnDMPtr<TnDMPowerParam> processo, QWidget* parent)
    : TnFrmPowerParam(*processo, parent) {
    dono_ = std::move(processo);
}

TnFrmPowerParam::TnFrmPowerParam(TnDMPowerParam& processo, QWidget* parent)
    : QWidget(parent), processo_(processo) {
    TzvetPowerParam& parametros = processo.zvetPowerParam();
    setWindowTitle(parametros.Caption().isEmpty() ? processo.ClassName() : parametros.Caption());
    processo.SetVisual(true);
    processo.Configurar();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* painel = new QWidget;
    auto* formulario = new QFormLayout(painel);
    for (int i = 0; i < parametros.Count(); ++i) {
        TzvetParamItem& item = parametros.Items(i);
        if (item.Kind() != zvetptUser) continue;
        const CampoEditor::Tipo tipo = CampoEditor::tipoDoParametro(item.TipoValor(), item.Definicao());
        auto* editor = new CampoEditor(tipo, item.Definicao(), item.Caption(), painel);
        editor->setObjectName(item.Alias());
        formulario->addRow(editor->rotulo(), editor);
        TzvetParamItem* alvo = &item;
        editor->aoAlterar = [this, alvo](const QString& texto) {
            if (!Nutilform::executarTratandoErros(
                    [&] { processo_.zvetPowerParam().EditarValor(*alvo, texto); }))
                mostrar(*alvo);
        };
        editores_.insert(item.Alias().toUpper(), editor);
    }
    auto* rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(painel);

    executar_ = new QPushButton(QIcon::fromTheme(u"system-run"_s), u"Executar"_s);
    connect(executar_, &QPushButton::clicked, this, [this] { Executar(); });
    auto* linhaBotao = new QHBoxLayout;
    linhaBotao->addStretch(1);
    linhaBotao->addWidget(executar_);

    progresso_ = new TnFraProgressoQt;
    mensagens_ = new TnFraListaMensagemTree;
    if (processo.GetMsgTreeLista()) mensagens_->ligar(*processo.GetMsgTreeLista());

    auto* divisor = new QSplitter(Qt::Vertical, this);
    auto* topo = new QWidget;
    auto* layoutTopo = new QVBoxLayout(topo);
    layoutTopo->setContentsMargins(0, 0, 0, 0);
    layoutTopo->addWidget(rolagem, 1);
    layoutTopo->addLayout(linhaBotao);
    layoutTopo->addWidget(progresso_);
    area_ = new QWidget;
    auto* layoutArea = new QVBoxLayout(area_);
    layoutArea->setContentsMargins(0, 0, 0, 0);
    area_->hide();  // shown by the screens that use it
    divisor->addWidget(topo);
    divisor->addWidget(area_);
    divisor->addWidget(mensagens_);
    divisor->setStretchFactor(1, 3);
    divisor->setStretchFactor(2, 1);
    layout->addWidget(divisor, 1);

    parametros.SetObservador(this);
    valoresCarregados();
}

TnFrmPowerParam::~TnFrmPowerParam() {
    if (processo_.zvetPowerParam().Observador() == this) processo_.zvetPowerParam().SetObservador(nullptr);
    mensagens_->desligar();
    progresso_->desligar();
    processo_.SetVisual(false);
}

CampoEditor* TnFrmPowerParam::Editor(const QString& alias) const {
    return editores_.value(alias.toUpper());
}

vorb::process_run::ResultadoExecucao TnFrmPowerParam::Executar() {
    if (executando_) return {vorb::process_run::SituacaoExecucao::Abortada, {}, {}};
    for (CampoEditor* editor : std::as_const(editores_)) editor->confirmar();
    executando_ = true;
    executar_->setEnabled(false);
    TnFraProgresso progresso;
    TnFraProgresso* anterior = processo_.GetProgresso();
    processo_.SetProgresso(&progresso);
    progresso_->ligar(progresso);
    const vorb::process_run::ResultadoExecucao resultado = vorb::process_run::ExecutarProcesso(processo_);
    progresso_->desligar();
    progresso_->hide();
    processo_.SetProgresso(anterior);
    executar_->setEnabled(true);
    executando_ = false;
    mensagens_->expandAll();
    depoisDeExecutar();
    if (!resultado.parametro.isEmpty())
        if (CampoEditor* editor = Editor(resultado.parametro)) editor->focar();
    return resultado;
}

void TnFrmPowerParam::mostrar(TzvetParamItem& item) {
    CampoEditor* editor = Editor(item.Alias());
    if (!editor) return;
    editor->setTexto(item.AsString());
    editor->setHabilitado(item.Enabled());
    editor->setVisible(item.Visible());
    if (editor->rotulo()) editor->rotulo()->setVisible(item.Visible());
    editor->setObrigatorio(item.Required());
}

void TnFrmPowerParam::valorAlterado(TzvetParamItem& item) {
    mostrar(item);
}

void TnFrmPowerParam::estadoAlterado(TzvetParamItem& item) {
    mostrar(item);
}

void TnFrmPowerParam::valoresCarregados() {
    TzvetPowerParam& parametros = processo_.zvetPowerParam();
    for (int i = 0; i < parametros.Count(); ++i) mostrar(parametros.Items(i));
}
