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

namespace {

enum PainelStatus { PainelUsuario = 0, PainelCodigos = 1, PainelNomes = 2, PainelPeriodo = 3 };

const QString NaoDefinido = QStringLiteral("Não Definido");

const TnParamSelecao* paramSelecionado(const QString& nome) {
    const TnParamSelecao* param = nDMSelecao().Selecao().GetParams().FindParam(nome);
    return param && !param->IsNull() ? param : nullptr;
}

QString textoParam(const QString& nome) {
    const TnParamSelecao* param = paramSelecionado(nome);
    return param ? param->AsString() : NaoDefinido;
}

QString codigo4(int codigo) {
    return QStringLiteral("%1").arg(codigo, 4, 10, QLatin1Char('0'));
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
    auto* selecao =
        new QAction(QIcon::fromTheme(QStringLiteral("view-calendar")), QStringLiteral("Seleção"), this);
    selecao->setObjectName(QStringLiteral("actSelecaoEmpresaPeriodo"));
    selecao->setToolTip(QStringLiteral("Selecionar empresa, estabelecimento e período"));
    selecao->setStatusTip(selecao->toolTip());
    QObject::connect(selecao, &QAction::triggered, this, [this] { SelecionarEmpresaPeriodo(); });
    nToolBarPrinc().addAction(selecao);
    nToolBarPrinc().addSeparator();
}

QToolButton* TnFrmMenuTorvane::CriarToolButtonMain(const QString& classe, const QString& caption,
                                                   bool separadorAntes, const QString& hint, int imagem) {
    QAction* alvo = AcaoQt(QStringLiteral("act") + classe);
    if (!alvo) return nullptr;
    if (separadorAntes) nToolBarPrinc().addSeparator();
    auto* botao = new QAction(caption, this);
    botao->setObjectName(QStringLiteral("ToolBtn") + classe);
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
    const TnParamSelecao* empresa = paramSelecionado(QStringLiteral("CodigoEmpresa"));
    if (!empresa) return QString();
    const CadastroEmpresas cadastro(nDMConexao());
    const ItemCadastro itemEmpresa{empresa->AsInteger(), cadastro.nomeEmpresa(empresa->AsInteger())};
    QString caption = itemEmpresa.caption();
    if (const TnParamSelecao* estab = paramSelecionado(QStringLiteral("CodigoEstab"))) {
        const ItemCadastro itemEstab{estab->AsInteger(),
                                     cadastro.nomeEstab(itemEmpresa.codigo, estab->AsInteger())};
        caption += QStringLiteral(" / ") + itemEstab.caption();
    }
    return caption;
}

QString TnFrmMenuTorvane::CaptionPeriodo() {
    return QStringLiteral("Período: ") + textoParam(QStringLiteral("DataLctoFis_MAIORIGUAL")) +
           QStringLiteral(" a ") + textoParam(QStringLiteral("DataLctoFis_MENORIGUAL"));
}

void TnFrmMenuTorvane::ConfigurarVisualMenu() {
    TnFrmMenu::ConfigurarVisualMenu();
    const QString selecao = CaptionSelecao();
    setWindowTitle(selecao.isEmpty() ? Titulo() : Titulo() + QStringLiteral(" - ") + selecao);

    const TnParamSelecao* empresa = paramSelecionado(QStringLiteral("CodigoEmpresa"));
    const TnParamSelecao* estab = paramSelecionado(QStringLiteral("CodigoEstab"));
    QString codigos;
    QString nomes;
    if (empresa) {
        const CadastroEmpresas cadastro(nDMConexao());
        codigos = codigo4(empresa->AsInteger()) + QStringLiteral(" / ") +
                  (estab ? codigo4(estab->AsInteger()) : NaoDefinido);
        nomes = cadastro.nomeEmpresa(empresa->AsInteger());
        const QString nomeEstab =
            estab ? cadastro.nomeEstab(empresa->AsInteger(), estab->AsInteger()) : QString();
        if (!nomeEstab.isEmpty()) nomes += QStringLiteral(" - ") + nomeEstab;
    }
    SetTextoPainel(PainelUsuario, Nutil::nomeUsuarioLogado());
    SetTextoPainel(PainelCodigos, codigos);
    SetTextoPainel(PainelNomes, empresa ? nomes : QStringLiteral("Nenhuma empresa selecionada"));
    SetTextoPainel(PainelPeriodo, CaptionPeriodo());
    SetTextoPaginaInicial(
        (selecao.isEmpty()
             ? QStringLiteral("Selecione a empresa, o estabelecimento e o período (botão Seleção).")
             : selecao + QLatin1Char('\n') + CaptionPeriodo()) +
        QStringLiteral("\n\nAs telas abrem pelo menu ou pela barra de ferramentas."));
}
