#include "framework/ui/TnFrmMenuTorvane.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

#include "framework/app/RegistroClasses.h"
#include "framework/core/Session.h"
#include "framework/data/Selecao.h"
#include "framework/db/TnDMConexao.h"
#include "framework/ui/CadastroEmpresas.h"
#include "framework/ui/FrmSelecao.h"
#include "framework/ui/Icones.h"

using namespace Qt::StringLiterals;

namespace {

enum PainelStatus { PainelUsuario = 0, PainelCodigos = 1, PainelNomes = 2, PainelPeriodo = 3 };

const QString NaoDefinido = u"Não Definido"_s;

const TnParamSelecao* paramSelecionado(const QString& nome) {
    const TnParamSelecao* param = nDMSelecao().Selecao().GetParams().FindParam(nome);
    return param && !param->IsNull() ? param : nullptr;
}

QString textoParam(const QString& nome) {
    const TnParamSelecao* param = paramSelecionado(nome);
    return param ? param->AsString() : NaoDefinido;
}

QString codigo4(int codigo) {
    return u"%1"_s.arg(codigo, 4, 10, QLatin1Char('0'));
}

}  // namespace

// The suite's main window, created by name by the project runner when a program has no window
// of its own.
VORB_REGISTRAR_CLASSE(TnFrmMenuTorvane)

TnFrmMenuTorvane::~TnFrmMenuTorvane() {
    if (Criado()) nDMSelecao().SetSolicitanteSelecao({});
}

void TnFrmMenuTorvane::FormCreate() {
    nDMSelecao().SetSolicitanteSelecao(
        [this](TnDMSelecao&, const QStringList&) { return SelecionarEmpresaPeriodo(); });
    TnFrmMenu::FormCreate();
}

void TnFrmMenuTorvane::CriarBtnToolBar() {
    TnFrmMenu::CriarBtnToolBar();
    auto* selecao = new QAction(QIcon::fromTheme(u"view-calendar"_s), u"Seleção"_s, this);
    selecao->setObjectName(u"actSelecaoEmpresaPeriodo"_s);
    selecao->setToolTip(u"Selecionar empresa, estabelecimento e período"_s);
    selecao->setStatusTip(selecao->toolTip());
    QObject::connect(selecao, &QAction::triggered, this, [this] { SelecionarEmpresaPeriodo(); });
    nToolBarPrinc().addAction(selecao);
    nToolBarPrinc().addSeparator();
}

QToolButton* TnFrmMenuTorvane::CriarToolButtonMain(const QString& classe, const QString& caption,
                                                   bool separadorAntes, const QString& hint, int imagem) {
    QAction* alvo = AcaoQt(u"act"_s + classe);
    if (!alvo) return nullptr;
    if (separadorAntes) nToolBarPrinc().addSeparator();
    auto* botao = new QAction(caption, this);
    botao->setObjectName(u"ToolBtn"_s + classe);
    botao->setIcon(imagem > 0 ? vorb::icons::iconeImagem(imagem) : alvo->icon());
    botao->setToolTip(hint.isEmpty() ? caption : hint);
    botao->setStatusTip(botao->toolTip());
    // The button follows its action's state (EdEnabledAction, EdVisibleAction).
    auto seguir = [botao, alvo] {
        botao->setEnabled(alvo->isEnabled());
        botao->setVisible(alvo->isVisible());
    };
    seguir();
    QObject::connect(alvo, &QAction::changed, botao, seguir);
    QObject::connect(botao, &QAction::triggered, alvo, [alvo] { alvo->trigger(); });
    nToolBarPrinc().addAction(botao);
    return dynamic_cast<QToolButton*>(nToolBarPrinc().widgetForAction(botao));
}

bool TnFrmMenuTorvane::SelecionarEmpresaPeriodo() {
    TnFrmSelecao dialogo(nDMSelecao(), nDMConexao(), TnFrmSelecao::Modo::Aplicar, this);
    if (dialogo.exec() != QDialog::Accepted) return false;
    ConfigurarVisualMenu();
    return true;
}

QString TnFrmMenuTorvane::CaptionSelecao() const {
    const TnParamSelecao* empresa = paramSelecionado(u"CodigoEmpresa"_s);
    if (!empresa) return QString();
    const CadastroEmpresas cadastro(nDMConexao());
    const ItemCadastro itemEmpresa{empresa->AsInteger(), cadastro.nomeEmpresa(empresa->AsInteger())};
    QString caption = itemEmpresa.caption();
    if (const TnParamSelecao* estab = paramSelecionado(u"CodigoEstab"_s)) {
        const ItemCadastro itemEstab{estab->AsInteger(),
                                     cadastro.nomeEstab(itemEmpresa.codigo, estab->AsInteger())};
        caption += u" / "_s + itemEstab.caption();
    }
    return caption;
}

QString TnFrmMenuTorvane::CaptionPeriodo() {
    return u"Período: "_s + textoParam(u"DataLctoFis_MAIORIGUAL"_s) + u" a "_s +
           textoParam(u"DataLctoFis_MENORIGUAL"_s);
}

void TnFrmMenuTorvane::ConfigurarVisualMenu() {
    TnFrmMenu::ConfigurarVisualMenu();
    const QString selecao = CaptionSelecao();
    setWindowTitle(selecao.isEmpty() ? Titulo() : Titulo() + u" - "_s + selecao);

    const TnParamSelecao* empresa = paramSelecionado(u"CodigoEmpresa"_s);
    const TnParamSelecao* estab = paramSelecionado(u"CodigoEstab"_s);
    QString codigos;
    QString nomes;
    if (empresa) {
        const CadastroEmpresas cadastro(nDMConexao());
        codigos =
            codigo4(empresa->AsInteger()) + u" / "_s + (estab ? codigo4(estab->AsInteger()) : NaoDefinido);
        nomes = cadastro.nomeEmpresa(empresa->AsInteger());
        const QString nomeEstab =
            estab ? cadastro.nomeEstab(empresa->AsInteger(), estab->AsInteger()) : QString();
        if (!nomeEstab.isEmpty()) nomes += u" - "_s + nomeEstab;
    }
    SetTextoPainel(PainelUsuario, Nutil::nomeUsuarioLogado());
    SetTextoPainel(PainelCodigos, codigos);
    SetTextoPainel(PainelNomes, empresa ? nomes : u"Nenhuma empresa selecionada"_s);
    SetTextoPainel(PainelPeriodo, CaptionPeriodo());
    SetTextoPaginaInicial((selecao.isEmpty()
                               ? u"Selecione a empresa, o estabelecimento e o período (botão Seleção)."_s
                               : selecao + u'\n' + CaptionPeriodo()) +
                          u"\n\nAs telas abrem pelo menu ou pela barra de ferramentas."_s);
}
