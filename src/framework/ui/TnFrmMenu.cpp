#include "framework/ui/TnFrmMenu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDockWidget>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <functional>

#include "framework/app/Acoes.h"
#include "framework/app/DireitoUsuario.h"
#include "framework/app/Menu.h"
#include "framework/app/Ndialogs.h"
#include "framework/core/Log.h"
#include "framework/data/Selecao.h"
#include "framework/ui/Icones.h"
#include "framework/ui/RegistroTelas.h"
#include "framework/ui/TratamentoErros.h"

using namespace Qt::StringLiterals;

namespace {

const char* const PropriedadeClasse = "vorbClasse";

// Status bar panels of the base window: user, codes of the selection, names, period.
constexpr int LargurasPaineis[] = {70, 100, 700, 190};
constexpr int PainelElastico = 2;

QString semMnemonico(QString texto) {
    texto.replace(u"&&"_s, u"\x01"_s);
    texto.remove(u'&');
    texto.replace(u"\x01"_s, u"&"_s);
    return texto;
}

// Gives the caption a keyboard accelerator: its first letter not yet taken in the same menu.
// A caption that carries its own mark keeps it.
QString comMnemonico(const QString& caption, QSet<QChar>& usadas) {
    const int marca = caption.indexOf(u'&');
    if (marca >= 0) {
        if (marca + 1 < caption.size()) usadas.insert(caption.at(marca + 1).toLower());
        return caption;
    }
    for (int i = 0; i < caption.size(); ++i) {
        const QChar letra = caption.at(i);
        if (letra.unicode() < 128 && letra.isLetter() && !usadas.contains(letra.toLower())) {
            usadas.insert(letra.toLower());
            return caption.left(i) + u'&' + caption.mid(i);
        }
    }
    return caption;
}

bool mesmoCaption(const QString& a, const QString& b) {
    return semMnemonico(a).trimmed().compare(semMnemonico(b).trimmed(), Qt::CaseInsensitive) == 0;
}

QMenu* submenu(const QList<QAction*>& acoes, const QString& caption) {
    for (QAction* acao : acoes)
        if (acao->menu() && mesmoCaption(acao->menu()->title(), caption)) return acao->menu();
    return nullptr;
}

}  // namespace

TnFrmMenu::TnFrmMenu(QWidget* parent) : QMainWindow(parent), acoes_(Nutilform::ActionListSistema()) {
    montarJanela();
}

TnFrmMenu::TnFrmMenu(TnActionList& acoes, QWidget* parent) : QMainWindow(parent), acoes_(acoes) {
    montarJanela();
}

TnFrmMenu::~TnFrmMenu() {
    if (abridorInstalado_) Nutilform::SetAbridorClasses({});
    // The screens go before the window's own members that they may use.
    while (abas_->count() > 0) {
        QWidget* tela = abas_->widget(0);
        abas_->removeTab(0);
        delete tela;
    }
}

void TnFrmMenu::montarJanela() {
    setObjectName(u"nFrmMenu"_s);
    resize(1024, 700);

    toolBar_ = addToolBar(u"Principal"_s);
    toolBar_->setObjectName(u"nToolBarPrinc"_s);
    toolBar_->setMovable(false);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar_->setIconSize(QSize(24, 24));

    paginaInicial_ = new QLabel(this);
    paginaInicial_->setAlignment(Qt::AlignCenter);
    paginaInicial_->setWordWrap(true);
    paginaInicial_->setTextFormat(Qt::PlainText);
    paginaInicial_->setStyleSheet(u"color: palette(mid); font-size: 15pt;"_s);
    abas_ = new QTabWidget(this);
    abas_->setObjectName(u"nAreaTrabalho"_s);
    abas_->setDocumentMode(true);
    abas_->setTabsClosable(true);
    abas_->setMovable(true);
    QObject::connect(abas_, &QTabWidget::tabCloseRequested, this, [this](int indice) { fecharTela(indice); });
    centro_ = new QStackedWidget(this);
    centro_->addWidget(paginaInicial_);
    centro_->addWidget(abas_);
    setCentralWidget(centro_);

    menuAjuda_ = new QMenu(u"Aj&uda"_s, this);
    QAction* sobre = menuAjuda_->addAction(QIcon::fromTheme(u"help-about"_s), u"&Sobre"_s);
    QObject::connect(sobre, &QAction::triggered, this, [] {
        Ndialogs::nShowMessage(u"Vorb %1\nEscrituração fiscal para escritórios de contabilidade."_s.arg(
            QCoreApplication::applicationVersion()));
    });

    auto* fecharAtual = new QAction(u"Fechar tela"_s, this);
    fecharAtual->setShortcut(QKeySequence(u"Ctrl+F4"_s));
    QObject::connect(fecharAtual, &QAction::triggered, this, [this] {
        if (abas_->currentIndex() >= 0) fecharTela(abas_->currentIndex());
    });
    auto* sair = new QAction(u"Sair"_s, this);
    sair->setShortcut(QKeySequence::Quit);
    QObject::connect(sair, &QAction::triggered, this, [this] { close(); });
    addActions({fecharAtual, sair});

    for (int largura : LargurasPaineis) {
        auto* painel = new QLabel(this);
        painel->setMinimumWidth(paineis_.size() == PainelElastico ? 0 : largura);
        painel->setTextFormat(Qt::PlainText);
        painel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        statusBar()->addWidget(painel, paineis_.size() == PainelElastico ? 1 : 0);
        paineis_.append(painel);
    }
    statusBar()->setObjectName(u"nStatusBar"_s);
    statusBar()->setSizeGripEnabled(true);
    statusBar()->installEventFilter(this);

    dockDireita_ = new QDockWidget(this);
    dockDireita_->setObjectName(u"RightDockPanel_A_B_C_D_E_F_G"_s);
    dockDireita_->setAllowedAreas(Qt::RightDockWidgetArea | Qt::LeftDockWidgetArea);
    abasDireita_ = new QTabWidget(dockDireita_);
    abasDireita_->setDocumentMode(true);
    dockDireita_->setWidget(abasDireita_);
    dockDireita_->hide();

    atualizarAreaTrabalho();
}

void TnFrmMenu::Criar() {
    if (criado_) return;
    FormCreate();
    CriarBtnToolBar();
    ConfigurarVisualMenu();
}

TnExecutarAcao TnFrmMenu::HandlerAcoes() {
    return [this](TnAction& sender) { actShowForm(sender); };
}

TnFrmMenu* TnFrmMenu::DaTela(QWidget& tela) {
    if (auto* menu = dynamic_cast<TnFrmMenu*>(tela.window())) return menu;
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (auto* menu = dynamic_cast<TnFrmMenu*>(janela)) return menu;
    return nullptr;
}

TnAction* TnFrmMenu::FindAction(const QString& nome) const {
    return acoes_.FindAction(nome);
}

QAction* TnFrmMenu::AcaoQt(const QString& nome) const {
    const TnAction* acao = FindAction(nome);
    return acao ? acoesQt_.value(acao) : nullptr;
}

void TnFrmMenu::EdEnabledAction(const QString& nome, bool ligado) {
    TnAction* acao = FindAction(nome);
    if (!acao) return;
    acao->SetEnabled(ligado);
    if (QAction* qt = acoesQt_.value(acao)) qt->setEnabled(ligado);
}

bool TnFrmMenu::EdEnabledAction(const QString& nome) const {
    const TnAction* acao = FindAction(nome);
    return acao && acao->Enabled();
}

void TnFrmMenu::EdVisibleAction(const QString& nome, bool visivel) {
    TnAction* acao = FindAction(nome);
    if (!acao) return;
    acao->SetVisible(visivel);
    if (QAction* qt = acoesQt_.value(acao)) qt->setVisible(visivel);
}

bool TnFrmMenu::EdVisibleAction(const QString& nome) const {
    const TnAction* acao = FindAction(nome);
    return acao && acao->Visible();
}

void TnFrmMenu::FormCreate() {
    TnFrmMenuBase::FormCreate();
    criado_ = true;
    Nutilform::SetAbridorClasses([this](const PedidoAbrirClasse& pedido) { AbrirClasse(pedido); });
    abridorInstalado_ = true;
}

void TnFrmMenu::FormShow() {
    TnFrmMenuBase::FormShow();
    formShowFeito_ = true;
}

void TnFrmMenu::FormActivate() {
    TnFrmMenuBase::FormActivate();
    ativado_ = true;
}

void TnFrmMenu::ConfigurarVisualMenu() {
    TnFrmMenuBase::ConfigurarVisualMenu();
    setWindowTitle(Titulo());
    for (auto it = acoesQt_.cbegin(); it != acoesQt_.cend(); ++it) {
        it.value()->setEnabled(it.key()->Enabled());
        it.value()->setVisible(it.key()->Visible());
    }
}

void TnFrmMenu::CriarBtnToolBar() {
    TnFrmMenuBase::CriarBtnToolBar();
    GerarMenu();
}

void TnFrmMenu::nStatusBarResize() {}

void TnFrmMenu::criarAcoesQt() {
    for (int i = 0; i < acoes_.Count(); ++i) {
        TnAction* acao = &acoes_.Action(i);
        auto* qt = new QAction(acao->Caption(), this);
        qt->setObjectName(acao->Name());
        qt->setIcon(vorb::icons::iconeImagem(acao->ImageIndex()));
        qt->setIconVisibleInMenu(true);
        if (!acao->ShortCut().isEmpty())
            qt->setShortcut(QKeySequence::fromString(acao->ShortCut(), QKeySequence::PortableText));
        const QString dica = acao->Hint().isEmpty() ? semMnemonico(acao->Caption()) : acao->Hint();
        qt->setToolTip(dica);
        qt->setStatusTip(dica);
        qt->setEnabled(acao->Enabled());
        qt->setVisible(acao->Visible());
        QObject::connect(qt, &QAction::triggered, this,
                         [acao] { Nutilform::executarTratandoErros([acao] { acao->Execute(); }); });
        // Reachable by its shortcut also when it has no menu entry.
        addAction(qt);
        acoesQt_.insert(acao, qt);
    }
}

void TnFrmMenu::descartarAcoesQt() {
    for (QAction* qt : std::as_const(acoesQt_)) delete qt;
    acoesQt_.clear();
}

void TnFrmMenu::GerarMenu() {
    menuBar()->clear();
    qDeleteAll(menusGerados_);
    menusGerados_.clear();
    descartarAcoesQt();
    criarAcoesQt();

    // Fills a menu (or the menu bar) with the items of a folder.
    std::function<void(QWidget&, const TnItemMenu&)> preencher = [&](QWidget& destino,
                                                                     const TnItemMenu& pasta) {
        QSet<QChar> usadas;
        auto* barra = dynamic_cast<QMenuBar*>(&destino);
        auto* menu = dynamic_cast<QMenu*>(&destino);
        for (const TnItemMenu& item : pasta.itens) {
            switch (item.tipo) {
                case TnItemMenu::Tipo::Pasta: {
                    // A folder written "-SPED" is drawn after a separator, without the dash.
                    QString caption = item.caption;
                    if (caption.startsWith(u'-') && caption.size() > 1) {
                        caption = caption.mid(1).trimmed();
                        if (menu && !menu->isEmpty()) menu->addSeparator();
                    }
                    auto* sub = new QMenu(comMnemonico(caption, usadas), &destino);
                    menusGerados_.append(sub);
                    preencher(*sub, item);
                    if (barra) barra->addMenu(sub);
                    if (menu) menu->addMenu(sub);
                    break;
                }
                case TnItemMenu::Tipo::Acao: {
                    QAction* qt = acoesQt_.value(item.acao);
                    if (!qt) break;
                    qt->setText(comMnemonico(item.caption, usadas));
                    destino.addAction(qt);
                    break;
                }
                case TnItemMenu::Tipo::Separador:
                    if (menu) menu->addSeparator();
                    break;
            }
        }
    };
    preencher(*menuBar(), MontarMenu(acoes_));
    menuBar()->addMenu(menuAjuda_);
}

QMenu* TnFrmMenu::EncontrarMenu(const QStringList& caminho) const {
    QMenu* atual = nullptr;
    for (const QString& passo : caminho) {
        atual = submenu(atual ? atual->actions() : menuBar()->actions(), passo);
        if (!atual) return nullptr;
    }
    return atual;
}

void TnFrmMenu::SetTextoPainel(int indice, const QString& texto) {
    if (indice >= 0 && indice < paineis_.size()) paineis_.at(indice)->setText(texto);
}

QString TnFrmMenu::TextoPainel(int indice) const {
    return (indice >= 0 && indice < paineis_.size()) ? paineis_.at(indice)->text() : QString();
}

void TnFrmMenu::SetTextoPaginaInicial(const QString& texto) {
    paginaInicial_->setText(texto);
}

void TnFrmMenu::AdicionarPainelDireita(QWidget* painel, const QString& titulo) {
    abasDireita_->addTab(painel, titulo);
    if (dockWidgetArea(dockDireita_) == Qt::NoDockWidgetArea)
        addDockWidget(Qt::RightDockWidgetArea, dockDireita_);
    dockDireita_->show();
}

QString TnFrmMenu::MensagemTelaIndisponivel(const QString& nome) {
    return u"A tela de \"%1\" ainda não está disponível nesta versão do sistema."_s.arg(nome);
}

QString TnFrmMenu::nomeExibido(const PedidoAbrirClasse& pedido) const {
    if (pedido.acao && !pedido.acao->Caption().isEmpty()) return semMnemonico(pedido.acao->Caption());
    return pedido.classe;
}

void TnFrmMenu::AbrirClasse(const QString& classe, TnAction& acao) {
    PedidoAbrirClasse pedido;
    pedido.classe = classe;
    pedido.modal = false;
    pedido.acao = &acao;
    AbrirClasse(pedido);
}

bool TnFrmMenu::podeAbrir(const PedidoAbrirClasse& pedido) {
    if (!Ndmdireitousuario_u::nDMDireitoUsuario().PodeCriar(pedido.classe, pedido.acao)) {
        Ndialogs::nShowMessage(u"O usuário não tem permissão para abrir \"%1\"."_s.arg(nomeExibido(pedido)));
        return false;
    }
    const QString chaves = pedido.acao ? pedido.acao->VerificaSelecao() : QString();
    if (!pedido.ignorarSelecao && !chaves.trimmed().isEmpty() && !nDMSelecao().ChecarSelecao(chaves)) {
        Ndialogs::nShowMessage(
            MensagemSelecaoIncompleta(nDMSelecao().Selecao().ChavesNaoSelecionadas(chaves)));
        return false;
    }
    return true;
}

void TnFrmMenu::AbrirClasse(const PedidoAbrirClasse& pedido) {
    if (!pedido.modal && pedido.valores.isEmpty()) {
        if (QWidget* aberta = TelaAberta(pedido.classe)) {
            abas_->setCurrentWidget(aberta);
            return;
        }
    }
    abrir(pedido);
}

bool TnFrmMenu::ShowFormModal(TnAction* sender, const QString& classe) {
    PedidoAbrirClasse pedido;
    pedido.classe = classe;
    pedido.modal = true;
    pedido.acao = sender;
    return abrir(pedido);
}

bool TnFrmMenu::abrir(const PedidoAbrirClasse& pedido) {
    if (!podeAbrir(pedido)) return false;
    std::unique_ptr<QWidget> tela = Nutilform::CriarTela(pedido);
    if (!tela) {
        Ndialogs::nShowMessage(MensagemTelaIndisponivel(nomeExibido(pedido)));
        return false;
    }
    if (pedido.modal) return mostrarModal(std::move(tela), pedido);
    abrirTela(std::move(tela), pedido);
    return true;
}

void TnFrmMenu::abrirTela(std::unique_ptr<QWidget> tela, const PedidoAbrirClasse& pedido) {
    QWidget* aberta = tela.release();
    aberta->setProperty(PropriedadeClasse, pedido.classe);
    const QString titulo = aberta->windowTitle().isEmpty() ? nomeExibido(pedido) : aberta->windowTitle();
    const QIcon icone = pedido.acao ? vorb::icons::iconeImagem(pedido.acao->ImageIndex()) : QIcon();
    const int indice = abas_->addTab(aberta, icone, titulo);
    abas_->setCurrentIndex(indice);
    atualizarAreaTrabalho();
    aberta->setFocus();
}

bool TnFrmMenu::mostrarModal(std::unique_ptr<QWidget> tela, const PedidoAbrirClasse& pedido) {
    if (auto* dialogo = dynamic_cast<QDialog*>(tela.get())) {
        dialogo->setParent(this, dialogo->windowFlags() | Qt::Dialog);
        if (dialogo->windowTitle().isEmpty()) dialogo->setWindowTitle(nomeExibido(pedido));
        return dialogo->exec() == QDialog::Accepted;
    }
    QDialog moldura(this);
    moldura.setWindowTitle(tela->windowTitle().isEmpty() ? nomeExibido(pedido) : tela->windowTitle());
    auto* layout = new QVBoxLayout(&moldura);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tela.release());
    if (pedido.largura > 0 && pedido.altura > 0) moldura.resize(pedido.largura, pedido.altura);
    return moldura.exec() == QDialog::Accepted;
}

QWidget* TnFrmMenu::TelaAberta(const QString& classe) const {
    for (int i = 0; i < abas_->count(); ++i) {
        QWidget* tela = abas_->widget(i);
        if (tela->property(PropriedadeClasse).toString().compare(classe, Qt::CaseInsensitive) == 0)
            return tela;
    }
    return nullptr;
}

bool TnFrmMenu::fecharTela(int indice) {
    QWidget* tela = abas_->widget(indice);
    if (!tela) return true;
    abas_->setCurrentWidget(tela);
    if (!tela->close()) return false;  // the screen refused (unsaved changes kept)
    abas_->removeTab(abas_->indexOf(tela));
    tela->deleteLater();
    atualizarAreaTrabalho();
    return true;
}

bool TnFrmMenu::FecharTelas() {
    while (abas_->count() > 0)
        if (!fecharTela(0)) return false;
    return true;
}

void TnFrmMenu::atualizarAreaTrabalho() {
    centro_->setCurrentWidget(abas_->count() > 0 ? static_cast<QWidget*>(abas_) : paginaInicial_);
}

void TnFrmMenu::ativarUmaVez() {
    if (ativado_ || !criado_) return;
    ativado_ = true;
    Nutilform::executarTratandoErros([this] { FormActivate(); });
}

void TnFrmMenu::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous()) return;  // the window system's own show: the window was shown already
    if (!formShowFeito_) Nutilform::executarTratandoErros([this] { FormShow(); });
    formShowFeito_ = false;
    // Without a window manager there may be no activation: the steps still run once.
    if (!ativado_) QTimer::singleShot(0, this, [this] { ativarUmaVez(); });
}

bool TnFrmMenu::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && isVisible()) ativarUmaVez();
    return QMainWindow::event(event);
}

void TnFrmMenu::closeEvent(QCloseEvent* event) {
    if (!FecharTelas()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

bool TnFrmMenu::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == statusBar() && evento->type() == QEvent::Resize) nStatusBarResize();
    return QMainWindow::eventFilter(objeto, evento);
}
