#include "books/utilities/ui/VorbFPPeriodoMovimento.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "framework/data/Nutilform.h"
#include "framework/process/TnDMPowerParam.h"
#include "framework/ui/Icones.h"
#include "framework/ui/RegistroTelas.h"
#include "framework/ui/TnFrmPowerParam.h"

using namespace Qt::StringLiterals;

namespace {

const QString ClassePeriodo = u"TVorbDPPeriodoMovimento"_s;

std::unique_ptr<QWidget> criarTela(const PedidoAbrirClasse& pedido) {
    auto processo = Nutilform::CriarDMNovo<TnDMPowerParam>(pedido.classe, pedido.acao);
    if (!processo) return nullptr;
    return std::make_unique<TVorbFPPeriodoMovimento>(std::move(processo));
}

// The screen is the program's own for this class, wherever it is opened from.
const bool registrada = [] {
    Nutilform::RegistrarTela(ClassePeriodo, &criarTela);
    return true;
}();

}  // namespace

TVorbFPPeriodoMovimento::TVorbFPPeriodoMovimento(TnDMPtr<TnDMPowerParam> processo, QWidget* parent)
    : QDialog(parent) {
    setObjectName(u"TVorbFPPeriodoMovimento"_s);
    tela_ = new TnFrmPowerParam(std::move(processo), this);
    setWindowTitle(tela_->windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tela_);

    // The run button of the base screen selects the period here; the dialog runs it itself so
    // that it can close as confirmed.
    QPushButton& botao = tela_->BotaoExecutar();
    botao.disconnect();
    botao.setToolTip(u"Selecionar período"_s);
    botao.setIcon(vorb::icons::iconeImagem(39));
    botao.setDefault(true);
    connect(&botao, &QPushButton::clicked, this, [this] { Executar(); });
    resize(400, 150);
}

TVorbFPPeriodoMovimento::~TVorbFPPeriodoMovimento() = default;

bool TVorbFPPeriodoMovimento::Executar() {
    if (!tela_->Executar().Concluida()) return false;
    accept();
    return true;
}
