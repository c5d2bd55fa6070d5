#include "shell/VorbSMenu.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/core/Log.h"
#include "framework/core/RunMode.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/ui/Icones.h"
#include "framework/ui/TratamentoErros.h"
#include "shell/VorbConfigFiscal.h"
#include "shell/VorbConteudoOpcao.h"
#include "shell/VorbPainelOpcao.h"
#include "shell/VorbSMenuSemTela.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbSMenu)

namespace {

const QString NaoDefinido = u"Não Definido"_s;
const QString CaptionItemECF = u"ECF (IRPJ e CSLL)"_s;
const char* const PropriedadeAcao = "vorbAcao";
constexpr int PainelPeriodo = 3;
constexpr int LarguraPainelFechado = 23;
constexpr int LarguraAberturaPainel = 250;
constexpr int AlturaAtalho = 18;

// The side panel's tabs, in creation order: their creation captions.
const QStringList CaptionsTabs = {
    u"Simples Nacional"_s,
    u"Simples Federal"_s,
    u"Lucro Presumido"_s,
    u"Lucro Real (PIS e COFINS)"_s,
    u"Lucro Real (IRPJ e CSLL)"_s,
    u"IPI"_s,
    u"Contribuição Previdenciária"_s,
    u"ECF - Lucro Real"_s,
    u"ECF - Lucro Presumido"_s,
    u"ECF - Imune e Isentas"_s,
    u"ICMS/SC"_s,
    u"ICMS/RS"_s,
    u"ICMS/PR"_s,
    u"ICMS/AL"_s,
    u"ICMS/PA"_s,
    u"ICMS/AP"_s,
    u"ICMS/ES"_s,
    u"ICMS/MS"_s,
    u"ICMS/PE"_s,
    u"ICMS/PE SEF II"_s,
    u"ICMS/SP"_s,
    u"ICMS/RN"_s,
    u"ICMS/CE"_s,
    u"ICMS/PB"_s,
    u"ICMS/MG"_s,
    u"ICMS/MA"_s,
    u"ICMS/RO"_s,
    u"ICMS/MT"_s,
    u"ICMS/BA"_s,
    u"ICMS/RJ"_s,
    u"ICMS/GO"_s,
    u"ICMS/DF"_s,
    u"ICMS/SE"_s,
    u"ICMS/AM"_s,
    u"ICMS/AC"_s,
    u"ICMS/TO"_s,
    u"ICMS/RR"_s,
    u"ICMS/PI"_s,
    u"ICMS/Demais Estados"_s,
    u"ISSQN"_s,
    u"CIAP"_s,
    u"EFD Contribuições"_s,
    u"RET"_s,
};

// The drop-down menus: an action name; "|" a separator; "[caption:image" opens a submenu at the
// top level (image -1: none) and "]" closes it.
const QStringList MenuEntradas = {
    "actTVorbDMLctoFisEnt",
    "actTVorbDMLctoFisEntCompl",
    "actTVorbDMLctoFisEntPISCOFINS",
    "actTVorbDMLctoFisEntSubTribut",
    "actTVorbDMLctoFisEntProduto",
    "actTVorbDMLctoFisEntConFrete",
    "actTVorbDMLctoFisEntAnexoRS",
    "actTVorbDMLctoFisEntDetMunicipioOrigem",
    "actTVorbDMLctoFisEntDIFAL",
    "actTVorbDMLctoFisEntSPEDC191",
    "actTVorbDMLctoFisEntProdutoICMSMono",
    "actTVorbDMLctoFisEntContabil",
    "actTVorbDMLctoFisEntDuplicata",
    "actTVorbDMLctoFisEntRetif",
    "actTVorbDMOutraEmpPgto",
    "actTVorbDMLctoFisEntFunrural",
    "|",
    "actTVorbDMLctoFisEntRetido",
    "actTVorbDMLctoFisEntRetidoContabil",
    "|",
    "[SPED:254",
    "actTVorbDMLCTOFISENTSPEDC105",
    "actTVorbDMLCTOFISENTSPEDC112",
    "actTVorbDMLCTOFISENTSPEDC113",
    "actTVorbDMLCTOFISENTSPEDC114",
    "actTVorbDMLCTOFISENTSPEDC116",
    "actTVorbDMLCTOFISENTPRODUTOSPEDC171",
    "actTVorbDMLCTOFISENTPRODUTOSPEDC173",
    "actTVorbDMLCTOFISENTPRODUTOSPEDC175",
    "actTVorbDMLCTOFISENTPRODUTOSPEDC176",
    "actTVorbDMLCTOFISENTPRODUTOSPEDC180",
    "actTVorbDMLCTOFISENTPRODUTOSPEDC181",
    "|",
    "actTVorbDMLctoFisEntSPEDD500",
    "|",
    "actTVorbDMLCTOFISENTSPEDC111",
    "|",
    "actTVorbDMLCTOFISENTSPEDC120",
    "actTVorbDMLCTOFISENTSPEDA120",
    "|",
    "actTVorbDMLCTOFISENTSPEDC500",
    "]",
    "[Reforma Tributária:-1",
    "actTVorbDMLCTOFISENTIVA",
    "actTVorbDMLCTOFISENTPRODUTOIVA",
    "actTVorbDMLctoFisEntAdiantamentoDesk",
    "]",
};

const QStringList MenuSaidas = {
    "actTVorbDMLctoFisSai",
    "actTVorbDMLctoFisSaiCompl",
    "actTVorbDMLctoFisSaiPISCOFINS",
    "actTVorbDMLctoFisSaiSubTribut",
    "actTVorbDMLctoFisSaiProduto",
    "actTVorbDMLctoFisSaiConFrete",
    "actTVorbDMLctoFisSaiDetPessoaCupom",
    "actTVorbDMLctoReducaoZ",
    "actTVorbDMLctoFisSaiExport",
    "actTVorbDMLctoFisSaiECredAc",
    "actTVorbDMLctoFisSaiAnexoRS",
    "actTVorbDMLctoFisSaiICMSRSRef",
    "actTVorbDMLctoFisSaiContabil",
    "actTVorbDMLctoFisSaiDuplicata",
    "actTVorbDMLctoFisSaiRetif",
    "actTVorbDPDesfazimentoNegocio",
    "actTVorbDMLCTOFISSAIDMED",
    "actTVorbDMLCTODIMOB",
    "actTVorbDMLctoFisSaiDetMunicipioOrigem",
    "actTVorbDMLctoFisSaiDIFAL",
    "actTVorbDMLctoFisSaiSPEDC191",
    "actTVorbDMLctoFisSaiProdutoICMSMono",
    "actTVorbDMLctoFisSaiFunrural",
    "actTVorbDMRecebimento",
    "|",
    "actTVorbDMLctoFisSaiRetido",
    "actTVorbDPLctoFisSaiRetidoPagamento",
    "|",
    "[SPED:254",
    "actTVorbDMLctoFisSaiSPEDC105",
    "actTVorbDMLctoFisSaiSPEDC112",
    "actTVorbDMLctoFisSaiSPEDC113",
    "actTVorbDMLctoFisSaiSPEDC114",
    "actTVorbDMLctoFisSaiSPEDC115",
    "actTVorbDMLctoFisSaiSPEDC116",
    "actTVorbDMLctoFisSaiSPEDC160",
    "actTVorbDMLctoFisSaiSPEDC165",
    "actTVorbDMLctoFisSaiProdutoSPEDC173",
    "actTVorbDMLctoFisSaiProdutoSPEDC174",
    "actTVorbDMLctoFisSaiProdutoSPEDC175",
    "actTVorbDmLctoFisSaiProdutoSpedC176",
    "actTVorbDMLctoFisSaiProdutoSPEDC179",
    "actTVorbDMLctoFisSaiProdutoSPEDC185",
    "actTVorbDMLctoFisSaiProdutoSPEDC186",
    "actTVorbDMLCTOFISSAIPRODUTOSPEDC510",
    "|",
    "actTVorbDMLctoFisSaiSPEDD130",
    "actTVorbDMLctoFisSaiSPEDD500",
    "actTVorbDMLctoFisSaiProdutoSPEDD510",
    "actTVorbDMLctoFisSaiSPEDD530",
    "|",
    "actTVorbDMLctoFisSaiSPEDC111",
    "|",
    "actTVorbDMLCTOFISSAISPEDC500",
    "|",
    "actTVorbDMLctoFisSaiSpedReducaoZ",
    "]",
    "[Reforma Tributária:-1",
    "actTVorbDMLCTOFISSAIIVA",
    "actTVorbDMLCTOFISSAIPRODUTOIVA",
    "actTVorbDMLctoFisSaiAdiantamentoDesk",
    "]",
};

const QStringList MenuDuplicatas = {
    "actTVorbDMDuplicataEnt", "actTVorbDPBaixarDuplicataEnt", "actTVorbDPPagamentoDuplicataEnt", "|",
    "actTVorbDMDuplicataSai", "actTVorbDPBaixarDuplicataSai", "actTVorbDPPagamentoDuplicataSai",
};

// The statements menu: action and the caption its item shows; an empty action is a separator.
const QList<std::pair<QString, QString>> MenuDemonstrativos = {
    {"actTVorbDPGerarSSimplesFederal", "Simples Nacional Anterior 2018"},
    {"actTVorbDPGerarSimplesFederal", "Simples Federal"},
    {"actTVorbDPGerarLucroPresumido", "Lucro Presumido"},
    {"actTVorbDPGerarEFDContribuicoesEFD", "EFD Contribuições"},
    {"actTVorbDPGerarLADIPJ", "DIPJ"},
    {"actTVorbDPGerarIPI", "IPI"},
    {"actTVorbDPGerarFunrural", "Funrural - PJ/Agroindústria"},
    {"actTVorbDPGerarContPatronal", "Contribuição Previdenciária"},
    {"actTTolmDPDemonstrativoDEFIS", "DEFIS"},
    {"", ""},
    {"actTVorbDPDemonstrativoSPEDPadrao", "Demonstrativo SPED ICMS"},
    {"actTVorbDPGerarDACAL", "ICMS/AL (DAC)"},
    {"actTVorbDPGerarDIAP", "ICMS/AP (DIAP)"},
    {"actTVorbDPGerarICMSBA", "ICMS/BA (DMA)"},
    {"actTVorbDPGerarICMSCE", "ICMS/CE (DIEF)"},
    {"actTVorbDPGerarICMSES", "ICMS/ES"},
    {"actTVorbDPGerarICMSGO", "ICMS/GO"},
    {"actTVorbDPGerarICMSDF", "ICMS/DF (SEF)"},
    {"actTVorbDPGerarICMSMA", "ICMS/MA (DIEF)"},
    {"actTVorbDPGerarICMSMG", "ICMS/MG (DAPI)"},
    {"actTVorbDPGerarICMSMS", "ICMS/MS (GIA)"},
    {"actTVorbDPGerarICMSMT", "ICMS/MT (GIA)"},
    {"actTVorbDPGerarDIEF", "ICMS/PA (DIEF)"},
    {"actTVorbDPGerarICMSPB", "ICMS/PB (GIM)"},
    {"actTVorbDPGerarICMSPE", "ICMS/PE (SEF)"},
    {"actTVorbDPGerarICMSPESEFII", "ICMS/PE (SEF II)"},
    {"actTVorbDPGerarICMSPR", "ICMS/PR (GIA)"},
    {"actTVorbDPGerarICMSRJ", "ICMS/RJ (GIA)"},
    {"actTVorbDPGerarICMSRN", "ICMS/RN (GIM)"},
    {"actTVorbDPGerarICMSRO", "ICMS/RO (GIAM)"},
    {"actTVorbDPGerarICMSRS", "ICMS/RS Normal (GIA)"},
    {"actTVorbDPGerarICMSRSSimples", "ICMS/RS Simples (GIS)"},
    {"actTVorbDPGerarDRCSTICMSSC", "ICMS/SC (Demonstrativo DRCST)"},
    {"actTVorbDPGerarDIME", "ICMS/SC (DIME)"},
    {"actTVorbDPGerarICMSSE", "ICMS/SE"},
    {"actTVorbDPGerarICMSSP", "ICMS/SP"},
    {"actTVorbDPGerarICMSOutrosEstados", "ICMS/Demais Estados"},
    {"actTVorbDPGerarSubTribut", "ICMS/Sub. Tributária"},
    {"actTVorbDPGerarDIFALFCP", "ICMS/DIFAL/FCP"},
    {"", ""},
    {"actTVorbDPGerarISSQN", "ISSQN"},
    {"", ""},
    {"actTVorbDPGerarLctoFisEntRetido", "Retidos nas Entradas"},
};

QString semMarca(QString texto) {
    return texto.remove(u'&');
}

QString textoParamSelecao(const QString& nome) {
    const TnParamSelecao* param = nDMSelecao().Selecao().GetParams().FindParam(nome);
    return param && !param->IsNull() ? param->AsString() : NaoDefinido;
}

void separador(QMenu& menu) {
    QAction* item = menu.addSeparator();
    item->setText(u"-"_s);
}

}  // namespace

TVorbSMenu::TVorbSMenu() {
    montarFormulario();
}

TVorbSMenu::TVorbSMenu(TnActionList& acoes, QWidget* parent) : TnFrmMenuTorvane(acoes, parent) {
    montarFormulario();
}

TVorbSMenu::~TVorbSMenu() = default;

void TVorbSMenu::montarFormulario() {
    setObjectName(u"TVorbSMenu"_s);
    resize(939, 549);
    popupEnt_ = new QMenu(this);
    popupEnt_->setObjectName(u"nPopupMenuEnt"_s);
    popupSai_ = new QMenu(this);
    popupSai_->setObjectName(u"nPopupMenuSai"_s);
    popupDup_ = new QMenu(this);
    popupDup_->setObjectName(u"nPopupMenuDup"_s);
    popupDemo_ = new QMenu(this);
    popupDemo_->setObjectName(u"nPopupMenuDemo"_s);

    // The hidden menu "Ocultos": only its shortcuts reach its items.
    auto* demonstracoes = new QAction(u"Demonstracoes"_s, this);
    demonstracoes->setShortcut(QKeySequence(u"Ctrl+Shift+T"_s));
    connect(demonstracoes, &QAction::triggered, this, [this] {
        if (QToolButton* botao = ToolBtn(u"ToolBtnDemonstracoes"_s)) botao->click();
    });
    auto* duplicatas = new QAction(u"Duplicatas"_s, this);
    duplicatas->setShortcut(QKeySequence(u"Ctrl+Shift+D"_s));
    connect(duplicatas, &QAction::triggered, this, [this] {
        if (QToolButton* botao = ToolBtn(u"ToolBtnDuplicatas"_s)) botao->click();
    });
    addActions({demonstracoes, duplicatas});

    // The side panel: a 23-pixel strip at the right edge of the working area, with the page
    // control lying over it while closed and opening to the left over the working area.
    QWidget* centro = centralWidget();
    centro->installEventFilter(this);
    pOpcao_ = new QWidget(centro);
    pOpcao_->setObjectName(u"pOpcao"_s);
    pcOpcao_ = new QTabWidget(centro);
    pcOpcao_->setObjectName(u"pcOpcao"_s);
    pcOpcao_->setTabPosition(QTabWidget::West);
    pcOpcao_->setFont(QFont(u"Tahoma"_s, 8));
    pcOpcao_->tabBar()->setMouseTracking(true);
    pcOpcao_->setContextMenuPolicy(Qt::CustomContextMenu);
    nPopupOpcao_ = new QMenu(this);
    nPopupOpcao_->setObjectName(u"nPopupOpcao"_s);
    connect(nPopupOpcao_->addAction(u"Fechar"_s), &QAction::triggered, this, [this] { CollapseOpcao(); });
    connect(nPopupOpcao_->addAction(u"Abrir"_s), &QAction::triggered, this, [this] { ExpandOpcao(); });
    connect(pcOpcao_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& ponto) { nPopupOpcao_->popup(pcOpcao_->mapToGlobal(ponto)); });
    connect(pcOpcao_, &QTabWidget::currentChanged, this, [this] { ExpandOpcao(); });
    connect(pcOpcao_, &QTabWidget::tabBarClicked, this, [this] { ExpandOpcao(); });
    OcultarOpcao();
}

void TVorbSMenu::logar(const QString& texto) {
    passosAtivacao_ << texto;
    Nutil::Logar(this, texto);
}

// --- Hooks -------------------------------------------------------------------------------------

bool TVorbSMenu::PodeAbrirPacote(const QString& biblioteca) {
    return vorb::menu_rules::PodeAbrirPacote(biblioteca) && TnFrmMenuTorvane::PodeAbrirPacote(biblioteca);
}

void TVorbSMenu::actShowForm(TnAction& sender) {
    const QString nome = sender.Name();
    auto eh = [&nome](const char* especial) {
        return nome.compare(QLatin1String(especial), Qt::CaseInsensitive) == 0;
    };
    if (eh("actTVorbDMCfgEstabFis"))
        AbrirCfgEstabFis(sender);
    else if (eh("actTVorbDMCfgEmpresaFis"))
        AbrirCfgEmpresaFis(sender);
    else if (eh("actTVorbDPPeriodoMovimento"))
        SelecionarPeriodoMovimento(&sender);
    else
        TnFrmMenuTorvane::actShowForm(sender);
}

void TVorbSMenu::SelecionarPeriodoMovimento(TnAction* sender) {
    if (ShowFormModal(sender, u"TVorbDPPeriodoMovimento"_s)) ConfigurarVisualMenu();
}

void TVorbSMenu::ConfigurarVisualMenu() {
    TnFrmMenuTorvane::ConfigurarVisualMenu();
    SetTextoPainel(PainelPeriodo, u"Período: "_s + textoParamSelecao(u"DataLctoFis_MAIORIGUAL"_s) + u" a "_s +
                                      textoParamSelecao(u"DataLctoFis_MENORIGUAL"_s));
    // A failure reading the options is shown; the window goes on with the tabs decided before it.
    if (!Nutil::EhExecutorJobs()) Nutilform::executarTratandoErros([this] { MostrarOpcao(); });
}

void TVorbSMenu::FormCreate() {
    TnFrmMenuTorvane::FormCreate();
    if (!Nutil::EhExecutorJobs()) CriarTabOpcao();
}

void TVorbSMenu::FormShow() {
    TnFrmMenuTorvane::FormShow();
    if (isMaximized()) move(x(), 0);
}

void TVorbSMenu::FormActivate() {
    logar(u"IniciarRun Menu Activate"_s);
    TnFrmMenuTorvane::FormActivate();
    logar(u"Executar inherited"_s);
    CarregarOpcao();
    logar(u"Executar CarregarOpcao"_s);
    // The per-CFOP typing configuration, one instance shared by every book.
    Nutilform::CriarDM(u"TVorbDMDigitacaoCFOP"_s, nullptr, QString());
    logar(u"Criar TVorbDMDigitacaoCFOP"_s);
    VerificarConfigFiscalDos();
    logar(u"Executar VerificarConfigFiscalDos"_s);
    logar(u"Finalizar"_s);
    for (const QString& nome : {u"RightDockPanel_A_B_C_D_E_F_G"_s, u"RightSplitter_A_B_C_D_E_F_G"_s})
        if (QWidget* filho = findChild<QWidget*>(nome)) filho->lower();
    CriarIcomSPED();
}

void TVorbSMenu::FormDestroy() {
    FLstTabSheet.clear();
    TnFrmMenuTorvane::FormDestroy();
}

void TVorbSMenu::resizeEvent(QResizeEvent* event) {
    TnFrmMenuTorvane::resizeEvent(event);
    FixarPosicaoOpcao();
}

bool TVorbSMenu::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == centralWidget() && evento->type() == QEvent::Resize) {
        FixarPosicaoOpcao();
    } else if (auto* rotulo = qobject_cast<QLabel*>(objeto);
               rotulo && rotulo->property(PropriedadeAcao).isValid()) {
        switch (evento->type()) {
            case QEvent::Enter:
                rotulo->setAutoFillBackground(true);
                break;
            case QEvent::Leave:
                rotulo->setAutoFillBackground(false);
                break;
            case QEvent::MouseButtonRelease:
                CollapseOpcao();
                executarAcao(rotulo->toolTip());
                return true;
            default:
                break;
        }
    }
    return TnFrmMenuTorvane::eventFilter(objeto, evento);
}

void TVorbSMenu::executarAcao(const QString& nome) {
    if (QAction* qt = AcaoQt(nome)) {
        qt->trigger();
    } else if (TnAction* acao = FindAction(nome)) {
        Nutilform::executarTratandoErros([acao] { acao->Execute(); });
    }
}

// --- Configuration checks ----------------------------------------------------------------------

void TVorbSMenu::AbrirCfgEmpresaFis(TnAction& sender) {
    abrirConfiguracao(sender, u"TVorbDMCfgEmpresaFis"_s, false);
}

void TVorbSMenu::AbrirCfgEstabFis(TnAction& sender) {
    abrirConfiguracao(sender, u"TVorbDMCfgEstabFis"_s, true);
}

void TVorbSMenu::abrirConfiguracao(TnAction& sender, const QString& classe, bool estab) {
    if (!nDMSelecao().ChecarSelecao(sender.VerificaSelecao())) return;
    ShowFormModal(nullptr, classe);
    TnVariaveisExternas& variaveis = VariaveisExternas();
    const int empresa = variaveis.Inteiro(u"gCodigoEmpresaAtiva"_s);
    if (!estab && Vorbsfuncoes_u::ChecarConfiguracaoEmpresaFis(empresa)) return;
    if (estab &&
        Vorbsfuncoes_u::ChecarConfiguracaoEstabFis(empresa, variaveis.Inteiro(u"gCodigoEstabAtiva"_s)))
        return;
    // Without its configuration the company or establishment cannot be worked on: it is no
    // longer selected, and the menu action ends with the reason.
    nDMSelecao().DesfazerSelecao();
    ConfigurarVisualMenu();
    throw EnError(estab ? vorb::fiscal_setup::VorbSCancelamentoSelecaoEstab
                        : vorb::fiscal_setup::VorbSCancelamentoSelecaoEmpresa);
}

bool TVorbSMenu::VerificarConfigEstab(int empresa, int estab) {
    TnFrmMenuTorvane::VerificarConfigEstab(empresa, estab);  // the fiscal configuration decides
    return Vorbsfuncoes_u::ChecarConfiguracaoEstabFis(empresa, estab);
}

QString TVorbSMenu::MensagemEstabRecusado(int, int) const {
    return vorb::fiscal_setup::VorbSCancelamentoSelecaoEstab;
}

void TVorbSMenu::VerificarConfigFiscalDos() {
    vorb::fiscal_setup::VerificarConfigFiscalDos();
}

// --- Toolbar -----------------------------------------------------------------------------------

void TVorbSMenu::CriarBtnToolBar() {
    TnFrmMenuTorvane::CriarBtnToolBar();
    ordenarMenuPrincipal();
    criarBotoes();
    if (FindAction(u"actTVorbDMCFOP"_s)) {
        ligarBotao(u"ToolBtnNaturezas"_s, u"actTVorbDMCFOP"_s, u"Naturezas"_s, u"Cadastro de Naturezas"_s);
        mostrarBotao(u"ToolSepEntradas"_s, true);
    }
    if (FindAction(u"actTHaskDMPessoa"_s)) {
        ligarBotao(u"ToolBtnPessoas"_s, u"actTHaskDMPessoa"_s, u"Pessoas"_s,
                   u"Cadastro de Fornecedores/Clientes"_s);
        mostrarBotao(u"ToolSepEntradas"_s, true);
    }
    if (FindAction(u"actTVorbDPApurarImpGeral"_s))
        ligarBotao(u"ToolBtnApuracoes"_s, u"actTVorbDPApurarImpGeral"_s, u"Apurações"_s,
                   u"Apurações dos Impostos Geral"_s);
    CriarToolButtonMain(u"TWiffDPDimbelAgenda"_s, u"Agenda Tributária"_s, true, u"Agenda Tributária"_s, 0);
    ConfigurarVisualControleLcto();
}

void TVorbSMenu::ordenarMenuPrincipal() {
    // The program's top menus come in this order, with these accelerators; others follow, and
    // the help menu stays last.
    static const QStringList ordem = {
        u"Á&reas de Trabalho"_s, u"&Cadastros"_s, u"&Movimentos"_s,    u"&Impostos"_s,   u"C&onsultas"_s,
        u"&Utilitários"_s,       u"O&ndrevo"_s,   u"Con&figurações"_s, u"R&elatórios"_s, u"Ar&quivos"_s};
    QMenuBar* barra = menuBar();
    const QList<QAction*> atuais = barra->actions();
    QList<QAction*> ordenadas;
    for (const QString& caption : ordem)
        for (QAction* item : atuais)
            if (item->menu() && !ordenadas.contains(item) &&
                semMarca(item->text()).compare(semMarca(caption), Qt::CaseInsensitive) == 0) {
                item->menu()->setTitle(caption);
                ordenadas << item;
            }
    QAction* ajuda = MenuAjuda().menuAction();
    for (QAction* item : atuais)
        if (!ordenadas.contains(item) && item != ajuda) ordenadas << item;
    if (atuais.contains(ajuda)) ordenadas << ajuda;
    for (QAction* item : atuais) barra->removeAction(item);
    barra->addActions(ordenadas);
}

void TVorbSMenu::criarBotoes() {
    if (!botoes_.isEmpty()) return;
    criarBotao(u"ToolBtnNaturezas"_s, u"Naturezas"_s, 143, false, QString(), false);
    criarBotao(u"ToolBtnPessoas"_s, u"Pessoas"_s, 143, false, QString(), true);
    criarSeparador(u"ToolSepEntradas"_s, false);
    QToolButton* entradas = criarBotao(u"ToolBtnEntradas"_s, u"Entradas"_s, 100, true,
                                       u"Lançamentos de Entradas (Shift+Ctrl+E)"_s, true);
    entradas->setMenu(popupEnt_);
    connect(entradas, &QToolButton::clicked, this, [this] { executarAcao(u"actTVorbDMLctoFisEnt"_s); });
    QToolButton* saidas = criarBotao(u"ToolBtnSaidas"_s, u"Saídas"_s, 217, true,
                                     u"Lançamentos de Saída (Shift+Ctrl+S)"_s, true);
    saidas->setMenu(popupSai_);
    connect(saidas, &QToolButton::clicked, this, [this] { executarAcao(u"actTVorbDMLctoFisSai"_s); });
    criarSeparador(u"ToolSepDuplicatas"_s, true);
    QToolButton* duplicatas = criarBotao(u"ToolBtnDuplicatas"_s, u"Duplicatas"_s, 194, true,
                                         u"Duplicatas Pagar e Receber (Ctrl+Shift+D)"_s, true);
    duplicatas->setMenu(popupDup_);
    connect(duplicatas, &QToolButton::clicked, this,
            [this] { mostrarPopup(u"ToolBtnDuplicatas"_s, *popupDup_); });
    criarSeparador(u"ToolSepApuracoes"_s, true);
    criarBotao(u"ToolBtnApuracoes"_s, u"Apurações"_s, 143, false, QString(), false);
    QToolButton* demonstracoes = criarBotao(u"ToolBtnDemonstracoes"_s, u"Demonstrativos"_s, 225, true,
                                            u"Demonstrações dos Impostos Apurados (Ctrl+Shift+T)"_s, true);
    demonstracoes->setMenu(popupDemo_);
    connect(demonstracoes, &QToolButton::clicked, this,
            [this] { mostrarPopup(u"ToolBtnDemonstracoes"_s, *popupDemo_); });
}

QToolButton* TVorbSMenu::criarBotao(const QString& nome, const QString& caption, int imagem, bool menu,
                                    const QString& hint, bool visivel) {
    auto* botao = new QToolButton(this);
    botao->setObjectName(nome);
    botao->setText(caption);
    botao->setIcon(vorb::icons::iconeImagem(imagem));
    botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    botao->setToolTip(hint);
    botao->setStyleSheet(u"color: #505050;"_s);
    if (menu) botao->setPopupMode(QToolButton::MenuButtonPopup);
    QAction* item = nToolBarPrinc().addWidget(botao);
    item->setVisible(visivel);
    botoes_.insert(nome, botao);
    itensToolBar_.insert(nome, item);
    return botao;
}

void TVorbSMenu::criarSeparador(const QString& nome, bool visivel) {
    QAction* item = nToolBarPrinc().addSeparator();
    item->setObjectName(nome);
    item->setVisible(visivel);
    itensToolBar_.insert(nome, item);
}

void TVorbSMenu::mostrarBotao(const QString& nome, bool visivel) {
    if (QAction* item = itensToolBar_.value(nome)) item->setVisible(visivel);
}

void TVorbSMenu::ligarBotao(const QString& nomeBotao, const QString& nomeAcao, const QString& caption,
                            const QString& hint) {
    QToolButton* botao = botoes_.value(nomeBotao);
    if (!botao) return;
    botao->setText(caption);
    botao->setToolTip(hint);
    connect(botao, &QToolButton::clicked, this, [this, nomeAcao] { executarAcao(nomeAcao); });
    if (QAction* qt = AcaoQt(nomeAcao)) {
        botao->setEnabled(qt->isEnabled());
        connect(qt, &QAction::changed, botao, [botao, qt] { botao->setEnabled(qt->isEnabled()); });
    }
    mostrarBotao(nomeBotao, true);
}

QToolButton* TVorbSMenu::ToolBtn(const QString& nome) const {
    return botoes_.value(nome);
}

bool TVorbSMenu::ToolBtnVisivel(const QString& nome) const {
    const QAction* item = itensToolBar_.value(nome);
    return item && item->isVisible();
}

void TVorbSMenu::mostrarPopup(const QString& nomeBotao, QMenu& menu) {
    QToolButton* botao = botoes_.value(nomeBotao);
    if (!botao) return;
    const QPoint ponto = botao->mapTo(this, QPoint(0, botao->height()));
    menu.popup(mapToGlobal(ponto));
}

// --- Drop-down menus ---------------------------------------------------------------------------

QAction* TVorbSMenu::itemAcao(QMenu& menu, const QString& nomeAcao, const QString& caption, QMenu* submenu) {
    TnAction* acao = FindAction(nomeAcao);
    if (!acao) return nullptr;
    QMenu& destino = submenu ? *submenu : menu;
    auto* item = new QAction(caption.isEmpty() ? acao->Caption() : caption, &destino);
    item->setObjectName(acao->Name());
    item->setIcon(vorb::icons::iconeImagem(acao->ImageIndex()));
    item->setIconVisibleInMenu(true);
    if (!acao->ShortCut().isEmpty()) {
        // Shown in the menu; the shortcut itself belongs to the main menu's action.
        item->setShortcut(QKeySequence::fromString(acao->ShortCut(), QKeySequence::PortableText));
        item->setShortcutContext(Qt::WidgetShortcut);
    }
    item->setEnabled(acao->Enabled());
    item->setVisible(acao->Visible());
    if (QAction* qt = AcaoQt(acao->Name()))
        connect(qt, &QAction::changed, item, [item, qt] {
            item->setEnabled(qt->isEnabled());
            item->setVisible(qt->isVisible());
        });
    const QString nome = acao->Name();
    connect(item, &QAction::triggered, this, [this, nome] { executarAcao(nome); });
    destino.addAction(item);
    return item;
}

QMenu* TVorbSMenu::itemSubmenu(QMenu& menu, const QString& caption, int imagem) {
    auto* submenu = new QMenu(caption, &menu);
    if (imagem >= 0) submenu->setIcon(vorb::icons::iconeImagem(imagem));
    menu.addMenu(submenu);
    return submenu;
}

void TVorbSMenu::ConfigurarVisualControleLcto() {
    auto preencher = [this](QMenu& menu, const QStringList& itens) {
        menu.clear();
        QMenu* submenu = nullptr;
        for (const QString& item : itens) {
            if (item == u"|"_s) {
                separador(submenu ? *submenu : menu);
            } else if (item.startsWith(u'[')) {
                const int doisPontos = item.lastIndexOf(u':');
                submenu = itemSubmenu(menu, item.mid(1, doisPontos - 1), item.mid(doisPontos + 1).toInt());
            } else if (item == u"]"_s) {
                submenu = nullptr;
            } else {
                itemAcao(menu, item, QString(), submenu);
            }
        }
    };
    preencher(*popupEnt_, MenuEntradas);
    preencher(*popupSai_, MenuSaidas);
    preencher(*popupDup_, MenuDuplicatas);
    popupDemo_->clear();
    for (const auto& [acao, caption] : MenuDemonstrativos) {
        if (acao.isEmpty())
            separador(*popupDemo_);
        else
            itemAcao(*popupDemo_, acao, caption, nullptr);
    }
    // The duplicatas button only when one of its six screens exists (more than its separator).
    mostrarBotao(u"ToolBtnDuplicatas"_s, popupDup_->actions().size() > 1);
}

void TVorbSMenu::itemDemonstrativoECF(const QString& nomeAcao) {
    if (nomeAcao.isEmpty() || !FindAction(nomeAcao)) return;
    // Bound like every other item of the menu (image, enabled state follow the action): a new
    // statement replaces the item, with the same caption, after the EFD statement when there is one.
    for (QAction* existente : popupDemo_->actions())
        if (semMarca(existente->text()) == CaptionItemECF) {
            popupDemo_->removeAction(existente);
            existente->deleteLater();
        }
    QAction* item = itemAcao(*popupDemo_, nomeAcao, CaptionItemECF, nullptr);
    popupDemo_->removeAction(item);
    const QList<QAction*> itens = popupDemo_->actions();
    int posicao = 4;
    for (int i = 0; i < itens.size(); ++i)
        if (semMarca(itens.at(i)->text()) == u"EFD Contribuições"_s) {
            posicao = i + 1;
            break;
        }
    popupDemo_->insertAction(posicao < itens.size() ? itens.at(posicao) : nullptr, item);
}

void TVorbSMenu::CriarIcomSPED() {
    const QList<QStringList> caminhos = {{u"Cadastros"_s, u"SPED"_s},
                                         {u"Movimentos"_s, u"Entradas"_s, u"SPED"_s},
                                         {u"Movimentos"_s, u"Saídas"_s, u"SPED"_s}};
    for (const QStringList& caminho : caminhos)
        if (QMenu* menu = EncontrarMenu(caminho)) menu->setIcon(vorb::icons::iconeImagem(254));
}

// --- Side panel --------------------------------------------------------------------------------

void TVorbSMenu::CriarTabOpcao() {
    if (!tabs_.isEmpty()) return;
    for (const QString& caption : CaptionsTabs) {
        auto* aba = new QWidget(this);
        aba->setObjectName(caption);
        aba->setAutoFillBackground(true);
        QPalette paleta = aba->palette();
        paleta.setColor(QPalette::Window, Qt::white);
        aba->setPalette(paleta);
        auto* layout = new QVBoxLayout(aba);
        layout->setContentsMargins(0, 2, 0, 0);
        layout->setSpacing(0);
        layout->setAlignment(Qt::AlignTop);
        aba->hide();
        tabs_ << aba;
        FLstTabSheet.insert(caption, aba);
    }
}

void TVorbSMenu::OcultarOpcao() {
    pOpcao_->hide();
    pcOpcao_->hide();
    centralWidget()->setContentsMargins(0, 0, 0, 0);
}

void TVorbSMenu::ExibirOpcao() {
    centralWidget()->setContentsMargins(0, 0, LarguraPainelFechado, 0);
    pOpcao_->show();
    pcOpcao_->show();
    pcOpcao_->raise();
    FixarPosicaoOpcao();
}

void TVorbSMenu::FixarPosicaoOpcao() {
    const QWidget* centro = centralWidget();
    pOpcao_->setGeometry(centro->width() - LarguraPainelFechado, 0, LarguraPainelFechado, centro->height());
    pcOpcao_->setGeometry(pOpcao_->geometry());
}

void TVorbSMenu::ExpandOpcao() {
    if (pcOpcao_->x() != pOpcao_->x()) return;  // already open
    FixarPosicaoOpcao();
    QRect aberto = pcOpcao_->geometry();
    aberto.setLeft(aberto.left() - LarguraAberturaPainel);
    pcOpcao_->setGeometry(aberto);
    pcOpcao_->raise();
}

void TVorbSMenu::CollapseOpcao() {
    FixarPosicaoOpcao();
}

void TVorbSMenu::MostrarOpcao() {
    aplicarDecisao(vorb::option_panel::Decidir(vorb::option_panel::SelecaoAtiva()));
}

void TVorbSMenu::aplicarDecisao(const vorb::option_panel::DecisaoPainel& decisao) {
    OcultarOpcao();
    {
        const QSignalBlocker bloqueio(pcOpcao_);
        while (pcOpcao_->count() > 0) pcOpcao_->removeTab(0);
        for (QWidget* aba : std::as_const(tabs_)) aba->hide();
        for (const vorb::option_panel::AbaDecidida& decidida : decisao.abas)
            if (QWidget* aba = FLstTabSheet.value(decidida.chave)) pcOpcao_->addTab(aba, decidida.caption);
    }
    itemDemonstrativoECF(decisao.acaoDemonstrativoECF);
    for (const auto& [classe, ligado] : decisao.acoesHabilitadas) EdEnabledAction(u"act"_s + classe, ligado);
    for (const auto& [classe, visivel] : decisao.acoesVisiveis) EdVisibleAction(u"act"_s + classe, visivel);
    if (decisao.exibir) ExibirOpcao();
}

void TVorbSMenu::CarregarOpcao() {
    if (opcaoCarregada_) return;  // built once; later activations add nothing
    opcaoCarregada_ = true;
    for (const vorb::option_content::ConteudoAba& conteudo : vorb::option_content::Conteudo()) {
        QWidget* aba = FLstTabSheet.value(conteudo.aba);
        if (!aba) continue;  // the jobs executor has no tabs
        bool primeiro = true;
        for (const vorb::option_content::SecaoAba& secao : conteudo.secoes) {
            carregarConteudoAba(aba, secao.titulo, primeiro);
            primeiro = false;
            for (const QString& classe : secao.classes) {
                TnAction* acao = FindAction(u"act"_s + classe);
                if (!acao) continue;
                auto* rotulo = new QLabel(u"  "_s + semMarca(acao->Caption()), aba);
                rotulo->setFixedHeight(AlturaAtalho);
                rotulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                rotulo->setToolTip(acao->Name());
                rotulo->setProperty(PropriedadeAcao, acao->Name());
                rotulo->setCursor(Qt::PointingHandCursor);
                QPalette destaque = rotulo->palette();
                destaque.setColor(QPalette::Window, QColor(0xdd, 0xea, 0xf7));
                rotulo->setPalette(destaque);
                rotulo->installEventFilter(this);
                aba->layout()->addWidget(rotulo);
            }
        }
    }
}

void TVorbSMenu::carregarConteudoAba(QWidget* aba, const QString& titulo, bool primeiro) {
    auto* moldura = new QFrame(aba);
    moldura->setAutoFillBackground(true);
    auto* linha = new QHBoxLayout(moldura);
    linha->setContentsMargins(2, 2, 2, 2);
    auto* icone = new QLabel(moldura);
    icone->setPixmap(vorb::icons::iconeImagem(vorb::option_content::ImagemSecao(titulo)).pixmap(16, 16));
    auto* texto = new QLabel(u" "_s + titulo, moldura);
    QFont fonte = texto->font();
    fonte.setBold(true);
    texto->setFont(fonte);
    linha->addWidget(icone);
    linha->addWidget(texto, 1);
    if (primeiro) {
        auto* fechar = new QToolButton(moldura);
        fechar->setObjectName(u"btnFecharOpcao"_s);
        fechar->setIcon(QIcon::fromTheme(u"window-close"_s));
        fechar->setAutoRaise(true);
        fechar->setToolTip(u"Fechar"_s);
        connect(fechar, &QToolButton::clicked, this, [this] { CollapseOpcao(); });
        linha->addWidget(fechar);
    }
    aba->layout()->addWidget(moldura);
}
