#include "books/entry/ui/VorbFMLctoFis.h"

#include <algorithm>
#include <optional>

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "books/details/LctoFisCompl.h"
#include "books/details/ui/VorbFMLctoFisCompl.h"
#include "books/entry/VorbDMLctoFisEnt.h"
#include "books/entry/VorbDMLctoFisEntProduto.h"
#include "books/entry/ui/VorbFMLctoFisDigCFOP.h"
#include "books/entry/ui/VorbFMLctoFisEntCompl.h"
#include "books/entry/ui/VorbFMLctoFisImposto.h"
#include "framework/app/Ndialogs.h"
#include "framework/app/TnAction.h"
#include "framework/core/Errors.h"
#include "framework/data/Nutildb_dm.h"
#include "framework/data/Nutilform.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/dataset/TnField.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/LctoFisCabecalho.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/Icones.h"
#include "framework/ui/RegistroTelas.h"
#include "framework/ui/TnFrmMenu.h"
#include "framework/ui/TratamentoErros.h"

using namespace Qt::StringLiterals;

namespace {

const QString ClasseEntrada = u"TVorbDMLctoFisEnt"_s;

// Below this width the form stops shrinking: the fields and the grid would no longer fit.
constexpr int LarguraMinima = 760;
// The tax grid inside the scrolling fields keeps room for a few lines, its totals and its form.
constexpr int AlturaGradeImposto = 400;

std::unique_ptr<QWidget> criarTelaEntrada(const PedidoAbrirClasse& pedido) {
    auto* entradas = Nutilform::CriarDM<TVorbDMLctoFisEnt>(pedido.classe, pedido.acao);
    if (!entradas) return nullptr;
    const QString classe = pedido.classe;
    std::unique_ptr<TVorbFMLctoFis> tela;
    try {
        tela = std::make_unique<TVorbFMLctoFis>(*entradas, TVorbFMLctoFis::Movimento::Entrada);
        tela->SetTelaImposto(new TVorbFMLctoFisImposto(entradas->PegarDMLctoFisImposto()));
    } catch (...) {
        Nutilform::DestruirDM(classe);
        throw;
    }
    tela->SetAoLiberar([classe] { Nutilform::DestruirDM(classe); });
    return tela;
}

// The entry book opens in its own maintenance screen wherever it is opened from.
const bool registrada = [] {
    Nutilform::RegistrarTela(ClasseEntrada, &criarTelaEntrada);
    return true;
}();

QLabel* rotuloEstado(const QString& texto, QWidget& pai) {
    auto* rotulo = new QLabel(texto, &pai);
    QFont fonte(u"Verdana"_s);
    fonte.setPixelSize(15);
    fonte.setBold(true);
    rotulo->setFont(fonte);
    return rotulo;
}

bool editando(const TnClientDataSet& ds) {
    return ds.State() == dsEdit || ds.State() == dsInsert;
}

// Entries that open other screens wait while the document is typed; sub-menus follow their
// entries.
void habilitarEntradas(QMenu& menu, bool ligado) {
    for (QAction* acao : menu.actions()) {
        if (acao->isSeparator()) continue;
        if (QMenu* sub = acao->menu())
            habilitarEntradas(*sub, ligado);
        else
            acao->setEnabled(ligado);
    }
}

// The modal frame of a detail's screen: the screen's own check (a row not stored) decides whether
// it may go.
class MolduraDetalhe : public QDialog {
  public:
    using QDialog::QDialog;
    TnFrmCad* tela = nullptr;
    std::function<bool()> podeFechar;  // the screen's own closing check, when it has one
    void reject() override {
        if (!tela || (podeFechar ? podeFechar() : tela->PodeFechar())) QDialog::reject();
    }
};

// A sub-menu none of whose entries the main menu offered is not shown (its separators alone
// would be).
void ocultarSubmenusVazios(QMenu& menu) {
    for (QAction* item : menu.actions()) {
        QMenu* sub = item->menu();
        if (!sub) continue;
        ocultarSubmenusVazios(*sub);
        const QList<QAction*> entradas = sub->actions();
        item->setVisible(std::any_of(entradas.cbegin(), entradas.cend(),
                                     [](const QAction* e) { return !e->isSeparator() && e->isVisible(); }));
    }
}

void sublinhar(QLabel& rotulo, bool sublinhado) {
    QFont fonte = rotulo.font();
    fonte.setUnderline(sublinhado);
    rotulo.setFont(fonte);
}

}  // namespace

TVorbFMLctoFis::TVorbFMLctoFis(TVorbDMLctoFisDigCFOP& documento, Movimento tipoMovimento, QWidget* parent)
    : TnFrmCadScrollBox(documento, parent), documento_(documento), tipoMovimento_(tipoMovimento) {
    setObjectName(u"TVorbFMLctoFis"_s);
    auto& layoutTela = static_cast<QVBoxLayout&>(*layout());

    // The "Outros" and "SINTEGRA/SPED" groups the document fills, side by side on a wide screen.
    pCampos_ = new QWidget(this);
    pCampos_->setObjectName(u"pCampos"_s);
    auto* campos = new QHBoxLayout(pCampos_);
    campos->setContentsMargins(0, 0, 0, 0);
    pOutros_ = new QWidget(pCampos_);
    pOutros_->setObjectName(u"pOutros"_s);
    pOutros_->setLayout(new QVBoxLayout);
    pSintegra_ = new QWidget(pCampos_);
    pSintegra_->setObjectName(u"pSintegra"_s);
    pSintegra_->setLayout(new QVBoxLayout);
    campos->addWidget(pOutros_);
    campos->addWidget(pSintegra_, 1);
    layoutTela.addWidget(pCampos_);

    auto* pLabels = new QWidget(this);
    pLabels->setObjectName(u"pLabels"_s);
    auto* labels = new QHBoxLayout(pLabels);
    labels->setContentsMargins(5, 0, 5, 0);
    lbCancelada_ = rotuloEstado(u"Cancelada"_s, *pLabels);
    lbCancelada_->setObjectName(u"lbCancelada"_s);
    lbCancelada_->setStyleSheet(u"color: #0053A6"_s);
    lbCancelada_->hide();
    lbDataSetStatus_ = rotuloEstado(u"Navegando"_s, *pLabels);
    lbDataSetStatus_->setObjectName(u"lbDataSetStatus"_s);
    lbDataSetStatus_->setStyleSheet(u"color: grey"_s);
    labels->addWidget(lbCancelada_);
    labels->addStretch(1);
    labels->addWidget(lbDataSetStatus_);
    layoutTela.addWidget(pLabels);

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(u"nStatusBar"_s);
    // Four panels; the third shows where the document came from.
    for (const int largura : {75, 300, 75, 50}) {
        auto* painel = new QLabel(statusBar_);
        painel->setMinimumWidth(largura);
        statusBar_->addWidget(painel);
        if (largura == 75 && statusBar_->findChildren<QLabel*>().size() == 3) painelOrigem_ = painel;
    }
    layoutTela.addWidget(statusBar_);

    actGerarDuplicata_ = new QAction(vorb::icons::iconeImagem(194), u"Gerar Duplicata"_s, this);
    actGerarDuplicata_->setObjectName(u"actGerarDuplicata"_s);
    actGerarDuplicata_->setToolTip(u"Gerar duplicata para o lançamento"_s);
    actGerarDuplicata_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    actGerarDuplicata_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(actGerarDuplicata_);
    connect(actGerarDuplicata_, &QAction::triggered, this,
            [this] { Nutilform::executarTratandoErros([this] { actGerarDuplicataExecute(); }); });
    actReverterDoc_ = new QAction(vorb::icons::iconeImagem(168), u"Reverter Documento"_s, this);
    actReverterDoc_->setObjectName(u"actReverterDoc"_s);
    actReverterDoc_->setToolTip(u"Reverter documento fiscal"_s);
    connect(actReverterDoc_, &QAction::triggered, this,
            [this] { Nutilform::executarTratandoErros([this] { actReverterDocumento(); }); });
    // The document module supplies what the link to its maintenance screen runs.
    actIrParaTelaManut_ = new QAction(u"Ir para Tela de Manutenção"_s, this);
    actIrParaTelaManut_->setObjectName(u"actIrParaTelaManut"_s);
    connect(actIrParaTelaManut_, &QAction::triggered, this, [this] {
        Nutilform::executarTratandoErros([this] {
            if (const auto& irPara = documento_.IrParaTelaManut()) irPara();
        });
    });
    criarBotoesMenu();
    criarTrocarTela();

    observador_ = documento.nClientDataSet().AddObserver([this](TnDataEvent evento, TnField*) {
        if (evento == TnDataEvent::Destroying) return;
        if (evento == TnDataEvent::StateChanged) nDatasourceStateChange();
        nDatasourceDataChange();
    });
    // The groups scroll with the other fields of the document.
    if (auto* rolagem = findChild<QScrollArea*>(); rolagem && rolagem->widget())
        if (auto* fichas = qobject_cast<QBoxLayout*>(rolagem->widget()->layout()))
            fichas->insertWidget(std::max<int>(0, fichas->count() - 1), pCampos_);
    ConfigurarTrocarTela();
    documento.SetExibirTelaDetalhe([this](TnDMClientDataSet& detalhe) { ExibirDetalhe(detalhe); });
    documento.CriarMenuAuxiliar(*this);
    documento.SetDataHoraIniFrmCriado(QDateTime::currentDateTime());
    nDatasourceDataChange();
    nDatasourceStateChange();
    resize(std::max(width(), LarguraMinima), std::max(height(), 570));
}

void TVorbFMLctoFis::criarBotoesMenu() {
    QToolBar& barra = BarraFerramentas();
    barra.addSeparator()->setObjectName(u"ToolSepExibirDMAux"_s);
    // A click on the button itself pops its menu up under it, as the arrow does.
    const auto botao = [this, &barra](const QString& nome, const QString& texto, int imagem, QMenu*& menu) {
        menu = new QMenu(this);
        auto* botao = new QToolButton(&barra);
        botao->setObjectName(nome);
        botao->setText(texto);
        botao->setToolTip(texto);
        botao->setIcon(vorb::icons::iconeImagem(imagem));
        botao->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        botao->setMenu(menu);
        botao->setPopupMode(QToolButton::MenuButtonPopup);
        connect(botao, &QToolButton::clicked, this,
                [botao, menu] { menu->popup(botao->mapToGlobal(botao->rect().bottomLeft())); });
        barra.addWidget(botao);
        return botao;
    };
    toolBtnExibirDMAux_ =
        botao(u"ToolBtnExibirDMAux"_s, u"Exibir Dados do Lançamento"_s, 119, nPopupMenuAux_);
    nPopupMenuAux_->setObjectName(u"nPopupMenuAux"_s);
    barra.addSeparator();
    barra.addAction(actGerarDuplicata_);
    barra.addAction(actReverterDoc_);
    barra.addSeparator();
    toolBtnExibirDPNFe_ = botao(u"ToolBtnExibirDPNFe"_s, u"Exibir Procedimentos NF-e"_s, 282, nPopupMenuNFe_);
    nPopupMenuNFe_->setObjectName(u"nPopupMenuNFe"_s);
    for (QMenu* popup : {nPopupMenuAux_, nPopupMenuNFe_})
        connect(popup, &QMenu::aboutToShow, this, [popup] { ocultarSubmenusVazios(*popup); });
}

void TVorbFMLctoFis::criarTrocarTela() {
    pTrocarTela_ = new QWidget(this);
    pTrocarTela_->setObjectName(u"pTrocarTela"_s);
    auto* linha = new QHBoxLayout(pTrocarTela_);
    linha->setContentsMargins(0, 0, 0, 0);
    lblTrocarTela_ = new QLabel(u"Ir para Tela de Manutenção"_s, pTrocarTela_);
    lblTrocarTela_->setObjectName(u"lblTrocarTela"_s);
    QFont fonte(u"Tahoma"_s);
    fonte.setPixelSize(11);
    fonte.setBold(true);
    lblTrocarTela_->setFont(fonte);
    lblTrocarTela_->setStyleSheet(u"color: #0080FF"_s);
    imgTrocarTela_ = new QLabel(pTrocarTela_);
    imgTrocarTela_->setObjectName(u"ImgTrocarTela"_s);
    imgTrocarTela_->setPixmap(vorb::icons::iconeImagem(339).pixmap(20, 20));
    imgTrocarTela_->setFixedSize(22, 20);
    imgTrocarTela_->setAlignment(Qt::AlignCenter);
    linha->addWidget(lblTrocarTela_, 0, Qt::AlignVCenter);
    linha->addWidget(imgTrocarTela_, 0, Qt::AlignVCenter);
    for (QWidget* parte :
         {pTrocarTela_, static_cast<QWidget*>(lblTrocarTela_), static_cast<QWidget*>(imgTrocarTela_)}) {
        parte->setCursor(Qt::PointingHandCursor);
        parte->installEventFilter(this);
    }
    pTrocarTela_->hide();
}

// The link stands beside the document key, 10 pixels right of its edit box.
void TVorbFMLctoFis::ConfigurarTrocarTela() {
    const QString chave = tipoMovimento_ == Movimento::Entrada ? u"CHAVELCTOFISENT"_s : u"CHAVELCTOFISSAI"_s;
    if (!documento_.nClientDataSet().FindField(chave)) return;
    CampoEditor* editor = Editor(chave);
    auto* linha = editor ? qobject_cast<QBoxLayout*>(editor->layout()) : nullptr;
    if (!linha) return;
    linha->addSpacing(10);
    linha->addWidget(pTrocarTela_);
    pTrocarTela_->show();
}

bool TVorbFMLctoFis::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == pTrocarTela_ || objeto == lblTrocarTela_ || objeto == imgTrocarTela_) {
        switch (evento->type()) {
            case QEvent::MouseButtonRelease:
                actIrParaTelaManut_->trigger();
                return true;
            case QEvent::Enter:
                if (objeto != pTrocarTela_) sublinhar(*lblTrocarTela_, true);
                break;
            case QEvent::Leave:
                if (objeto != pTrocarTela_) sublinhar(*lblTrocarTela_, false);
                break;
            default:
                break;
        }
    }
    return TnFrmCadScrollBox::eventFilter(objeto, evento);
}

QMenu& TVorbFMLctoFis::menu(TnPopupLctoFis popup) const {
    return popup == TnPopupLctoFis::NFe ? *nPopupMenuNFe_ : *nPopupMenuAux_;
}

bool TVorbFMLctoFis::AddItemPopup(const QString& _AActionName, TnAcaoItem _AOnExecute,
                                  const QString& _AShortCut, QObject* _AItemMenuPai,
                                  TnPopupLctoFis _APopupMenu, int _AImageIndex) {
    QMenu* destino = qobject_cast<QMenu*>(_AItemMenuPai);
    if (!destino) destino = &menu(_APopupMenu);
    if (_AActionName.trimmed() == u"-"_s) {
        destino->addSeparator();
        return true;
    }
    // The menu offers only what the main menu offers the user.
    QPointer<TnFrmMenu> principal = TnFrmMenu::DaTela(*this);
    const TnAction* acao = principal ? principal->FindAction(_AActionName) : nullptr;
    if (!acao || !acao->Visible()) return false;
    auto* item = new QAction(acao->Caption(), destino);
    item->setObjectName(u"mi"_s + acao->Name());
    item->setToolTip(acao->Hint());
    item->setStatusTip(acao->Hint());
    item->setIcon(vorb::icons::iconeImagem(_AImageIndex != -1 ? _AImageIndex : acao->ImageIndex()));
    if (!_AShortCut.isEmpty()) {
        item->setShortcut(QKeySequence(_AShortCut));
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(item);
    }
    const QString nomeItem = item->objectName();
    const QString nomeAcao = acao->Name();
    connect(item, &QAction::triggered, this, [this, _AOnExecute, nomeItem, nomeAcao, principal] {
        Nutilform::executarTratandoErros([&] {
            if (_AOnExecute) {
                _AOnExecute(nomeItem);
            } else if (principal) {
                if (TnAction* doMenu = principal->FindAction(nomeAcao)) doMenu->Execute();
            }
        });
    });
    destino->addAction(item);
    item->setEnabled(!editando(documento_.nClientDataSet()));
    return true;
}

QObject* TVorbFMLctoFis::AddItemPopupPai(const QString& _ACaption, int _AImageIndex,
                                         TnPopupLctoFis _APopupMenu) {
    QMenu* sub = menu(_APopupMenu).addMenu(_ACaption);
    if (_AImageIndex != -1) sub->setIcon(vorb::icons::iconeImagem(_AImageIndex));
    return sub;
}

void TVorbFMLctoFis::ExibirDetalhe(TnDMClientDataSet& detalhe) {
    MolduraDetalhe moldura(this);
    moldura.setObjectName(u"TelaDetalhe"_s);
    const QString titulo = detalhe.Descricao().Caption();
    moldura.setWindowTitle(titulo.isEmpty() ? detalhe.ClassName() : titulo);
    auto* layoutMoldura = new QVBoxLayout(&moldura);
    layoutMoldura->setContentsMargins(0, 0, 0, 0);
    // The line that names the document the detail belongs to.
    if (auto* cabecalho = dynamic_cast<TVorbDMLctoFisCabecalho*>(&detalhe);
        cabecalho && !cabecalho->TextoNF().isEmpty()) {
        auto* documento = new QLabel(cabecalho->TextoNF(), &moldura);
        documento->setObjectName(u"lbDocumento"_s);
        documento->setContentsMargins(5, 3, 5, 3);
        layoutMoldura->addWidget(documento);
    }
    if (auto* itens = dynamic_cast<TVorbDMLctoFisEntProduto*>(&detalhe)) {
        auto* telaItens = new TVorbFMLctoFisDigCFOP(*itens, &moldura);
        moldura.tela = telaItens;
        moldura.podeFechar = [telaItens] { return telaItens->PodeFecharItens(); };
    } else {
        moldura.tela = new TnFrmCadGrid(detalhe, &moldura);
    }
    // The complementary lines end once the last operation the document allows is typed.
    std::optional<int> fimComplementares;
    auto* entrada = dynamic_cast<TVorbDMLctoFisEntCompl*>(&detalhe);
    auto* complementares = dynamic_cast<TnComplementares*>(&detalhe);
    if (entrada)
        vorb::entry_complementary_screen::Preparar(*entrada, *moldura.tela);
    else if (complementares)
        vorb::complementary_screen::Preparar(*complementares, *moldura.tela);
    if (complementares) {
        fimComplementares = detalhe.nClientDataSet().AddObserver(
            [complementares, &detalhe, &moldura](TnDataEvent evento, TnField*) {
                // Asked once the post has run to its end.
                if (evento == TnDataEvent::StateChanged)
                    QTimer::singleShot(0, &moldura, [complementares, &detalhe, &moldura] {
                        if (complementares->FimOperacoes() && detalhe.nClientDataSet().State() == dsBrowse)
                            moldura.accept();
                    });
            });
    }
    const auto soltar = qScopeGuard([&] {
        if (fimComplementares) detalhe.nClientDataSet().RemoveObserver(*fimComplementares);
        // The buttons' screens go with this one.
        if (entrada)
            vorb::entry_complementary_screen::Soltar(*entrada);
        else if (complementares)
            vorb::complementary_screen::Soltar(*complementares);
    });
    layoutMoldura->addWidget(moldura.tela, 1);
    moldura.resize(std::max(width(), LarguraMinima), std::max(height() * 2 / 3, 400));
    moldura.exec();
}

void TVorbFMLctoFis::closeEvent(QCloseEvent* evento) {
    TnFrmCadScrollBox::closeEvent(evento);
    bool podeFechar = evento->isAccepted();
    Nutilform::executarTratandoErros([&] { documento_.DoFormCloseQuery(podeFechar); });
    evento->setAccepted(podeFechar);
}

TVorbFMLctoFis::~TVorbFMLctoFis() {
    // The grid module belongs to the document, which the base releases: its screen goes first.
    documento_.SetExibirTelaDetalhe({});
    delete telaImposto_;
    documento_.nClientDataSet().RemoveObserver(observador_);
}

void TVorbFMLctoFis::SetTelaImposto(TVorbFMLctoFisImposto* tela) {
    telaImposto_ = tela;
    if (!tela) return;
    // Between the document's fields and the groups, scrolling with them: the lines follow the
    // document's fields.
    if (auto* campos = qobject_cast<QBoxLayout*>(pCampos_->parentWidget()->layout());
        campos && campos->indexOf(pCampos_) >= 0) {
        tela->setParent(pCampos_->parentWidget());
        tela->setMinimumHeight(AlturaGradeImposto);
        campos->insertWidget(campos->indexOf(pCampos_), tela);
    } else {
        tela->setParent(this);
        static_cast<QVBoxLayout&>(*layout()).insertWidget(layout()->indexOf(pCampos_), tela, 1);
    }
}

void TVorbFMLctoFis::nDatasourceDataChange() {
    TnClientDataSet& ds = documento_.nClientDataSet();
    switch (ds.State()) {
        case dsBrowse:
            lbDataSetStatus_->setText(u"Paginando"_s);
            lbDataSetStatus_->setStyleSheet(u"color: grey"_s);
            break;
        case dsEdit:
            lbDataSetStatus_->setText(u"Alterando"_s);
            lbDataSetStatus_->setStyleSheet(u"color: red"_s);
            break;
        case dsInsert:
            lbDataSetStatus_->setText(u"Inserindo"_s);
            lbDataSetStatus_->setStyleSheet(u"color: #00A653"_s);
            break;
        default:
            break;
    }
    if (ds.State() == dsInactive) return;
    const TnField* cancelada = ds.FindField(u"CANCELADA");
    lbCancelada_->setVisible(cancelada && cancelada->AsString() == u"1"_s);
    if (const TnField* origem = ds.FindField(u"ORIGEMDADO"); origem && painelOrigem_) {
        switch (origem->AsInteger()) {
            case 1:
                painelOrigem_->setText(u"Automático"_s);
                break;
            case 2:
                painelOrigem_->setText(u"Digitado"_s);
                break;
            case 3:
                painelOrigem_->setText(u"Importado"_s);
                break;
            default:
                painelOrigem_->clear();
                break;
        }
    }
}

void TVorbFMLctoFis::nDatasourceStateChange() {
    // Screens that open other records wait until the document is stored.
    const bool livre = !editando(documento_.nClientDataSet());
    actGerarDuplicata_->setEnabled(livre);
    toolBtnExibirDMAux_->setEnabled(livre);
    habilitarEntradas(*nPopupMenuAux_, livre);
}

QString TVorbFMLctoFis::TextoOrigem() const {
    return painelOrigem_ ? painelOrigem_->text() : QString();
}

void TVorbFMLctoFis::ArrumarTamanho() {
    auto* campos = static_cast<QBoxLayout*>(pCampos_->layout());
    campos->setDirection(width() == 800 ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (width() == 800)
        pOutros_->setFixedWidth((width() - 5) / 2);
    else
        pOutros_->setMaximumWidth(QWIDGETSIZE_MAX);
    pOutros_->setVisible(!pOutros_->findChildren<QWidget*>().isEmpty());
    pSintegra_->setVisible(!pSintegra_->findChildren<QWidget*>().isEmpty());
}

void TVorbFMLctoFis::showEvent(QShowEvent* evento) {
    TnFrmCadScrollBox::showEvent(evento);
    ArrumarTamanho();
}

void TVorbFMLctoFis::resizeEvent(QResizeEvent* evento) {
    TnFrmCadScrollBox::resizeEvent(evento);
    ArrumarTamanho();
    if (width() < LarguraMinima) {
        resize(LarguraMinima, height());
        return;
    }
    const int alturaMinima = width() == 800 ? 490 : 570;
    if (height() < alturaMinima) resize(width(), alturaMinima);
}

void TVorbFMLctoFis::actGerarDuplicataExecute() {
    TnClientDataSet& ds = documento_.nClientDataSet();
    if (ds.FieldByName(u"CANCELADA").AsString() == u"1"_s)
        throw EnError(u"Documentos Fiscais cancelados não detalham duplicatas."_s);
    const QString chave = documento_.GetFieldNameChaveLctoFis();
    const QString termoEmpresa =
        Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, ds.FieldByName(u"CODIGOEMPRESA").Value());
    const QString termoChave = Nutil::ValorParaSQL(chave, u"="_s, ds.FieldByName(chave).Value());
    const QString filtro =
        QStringList{termoEmpresa,
                    Nutil::ValorParaSQL(u"CODIGOESTAB"_s, u"="_s, ds.FieldByName(u"CODIGOESTAB").Value()),
                    termoChave}
            .join(u" and "_s);
    const QString tabela = documento_.GetTableNameDuplicata();
    if (!TnDMSQLDataSet::PegarValorCampo(tabela, u"CodigoEmpresa"_s, filtro).isNull())
        throw EnError(u"Já existe uma duplicata para este lançamento."_s);
    const bool saida = tabela.compare(u"DUPLICATASAI"_s, Qt::CaseInsensitive) == 0;
    const QString classe = saida ? u"TVorbDMDuplicataSai"_s : u"TVorbDMDuplicataEnt"_s;
    const QString tabelaCFOP = saida ? u"LCTOFISSAICFOP"_s : u"LCTOFISENTCFOP"_s;
    auto cfops = nDMConexao().ExecuteQuery(u"select distinct CODIGOCFOP from "_s + tabelaCFOP + u" where "_s +
                                           termoEmpresa + u" and "_s + termoChave);
    bool detalha = false;
    while (!detalha && cfops->next())
        detalha = documento_.PegarConfigCFOPBoolean(cfops->value(0).toInt(), u"DetalharDuplicata"_s);
    if (!detalha) throw EnError(u"Não existe nenhuma natureza neste lançamento que detalhe duplicatas."_s);

    // The duplicata module, prepared by name, gets the document's header; its screen takes the
    // document's values and the user types the instalments there.
    auto* duplicata = dynamic_cast<TnDMClientDataSet*>(Nutildb::PrepararDM(classe));
    if (!duplicata) {
        Nutilform::DestruirDM(classe);
        throw EnError(
            u"Não é possível gravar as duplicatas do documento fiscal!\n"
            "Verifique a permissão de acesso para "_s +
            classe);
    }
    const auto liberar = [classe] {
        if (auto* modulo = Nutilform::FindGlobalDataModule(classe)) modulo->SetAcessoMenu(true);
        Nutilform::DestruirDM(classe);
    };
    duplicata->SetAcessoMenu(false);
    if (auto* cabecalho = dynamic_cast<TVorbDMLctoFisCabecalho*>(duplicata)) {
        cabecalho->SetCodigoEmpresa(ds.FieldByName(u"CODIGOEMPRESA").AsInteger());
        cabecalho->SetCodigoEstab(ds.FieldByName(u"CODIGOESTAB").AsInteger());
        cabecalho->SetChaveLctoFis(ds.FieldByName(chave).AsLargeInt());
        cabecalho->SetCodigoPessoa(ds.FieldByName(u"CODIGOPESSOA").AsLargeInt());
        cabecalho->SetNumeroNF(ds.FieldByName(u"NUMERONF").AsString());
        cabecalho->SetSerieNF(ds.FieldByName(u"SERIENF").AsString());
        cabecalho->SetValorContabil(ds.FieldByName(u"VALORCONTABIL").AsFloat());
        cabecalho->SetDataLctoFis(ds.FieldByName(u"DATALCTOFIS").AsDateTime().date());
    }
    std::unique_ptr<TnFrmCadGrid> tela;
    try {
        tela = std::make_unique<TnFrmCadGrid>(*duplicata);
        TnClientDataSet& linhas = duplicata->nClientDataSet();
        linhas.Append();
        linhas.FieldByName(documento_.GetFieldNameDuplicata()).SetValue(ds.FieldByName(u"NUMERONF").Value());
        linhas.FieldByName(documento_.GetFieldNameSerieDuplicata())
            .SetValue(ds.FieldByName(u"SERIENF").Value());
        for (int i = 0; i < linhas.FieldCount(); ++i) {
            TnField& campo = linhas.Fields(i);
            if (const TnField* doDocumento = ds.FindField(campo.FieldName());
                doDocumento && !campo.ReadOnly() && campo.FieldKind() == fkData)
                campo.SetValue(doDocumento->Value());
        }
        if (TnField* data = linhas.FindField(u"DataLctoFis"))
            data->SetValue(ds.FieldByName(u"DATALCTOFIS").Value());
        duplicata->ChecarConfigurarCampo(TnSender(linhas));
    } catch (...) {
        tela.reset();
        liberar();
        throw;
    }
    tela->SetAoLiberar(liberar);
    tela->setObjectName(u"TelaDuplicata"_s);
    tela->setParent(this, Qt::Window);
    tela->setWindowModality(Qt::ApplicationModal);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela.release()->show();
}

void TVorbFMLctoFis::actReverterDocumento() {
    TnClientDataSet& ds = documento_.nClientDataSet();
    if (ds.IsEmpty()) return;
    const bool cancelada = ds.FieldByName(u"CANCELADA").AsInteger() != 0;
    const QString verbo = cancelada ? u"Reativar"_s : u"Cancelar"_s;
    if (Ndialogs::nMessageDlg(u"Deseja %1 o Documento Fiscal?"_s.arg(verbo),
                              Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao()) != 0)
        return;
    if (!editando(ds)) ds.Edit();
    ds.FieldByName(u"CANCELADA").SetAsInteger(cancelada ? 0 : 1);
    ds.FieldByName(u"CDSITUACAO").SetAsInteger(cancelada ? 0 : 2);
}
