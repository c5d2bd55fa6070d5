#include "books/entry/ui/VorbFMLctoFisDigCFOP.h"

#include <QAction>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QSplitter>
#include <QToolBar>

#include "books/entry/VorbDMLctoFisEntProduto.h"
#include "framework/app/RegistroClasses.h"
#include "framework/app/TnAction.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/fiscal/Vorbsconsts.h"
#include "framework/ui/GradeDataSet.h"
#include "framework/ui/TnFrmCons.h"
#include "framework/ui/TnFrmMenu.h"
#include "framework/ui/TratamentoErros.h"

using namespace Qt::StringLiterals;

namespace {
QAction* acao(QToolBar& barra, QWidget& dono, const QString& nome, const QString& texto, const QString& dica,
              const QKeySequence& atalho) {
    QAction* a = barra.addAction(texto);
    a->setObjectName(nome);
    a->setToolTip(dica);
    a->setShortcut(atalho);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    dono.addAction(a);
    return a;
}
}  // namespace

TVorbFMLctoFisDigCFOP::TVorbFMLctoFisDigCFOP(TVorbDMLctoFisEntProduto& itens, QWidget* parent)
    : TnFrmCadGrid(itens, parent), itens_(itens) {
    setObjectName(u"TVorbFMLctoFisDigCFOP"_s);

    // The SINTEGRA text of the item number, at the right of the toolbar.
    lblOpcaoSintegra_ = new QLabel(this);
    lblOpcaoSintegra_->setObjectName(u"FLblOpcaoSintegra"_s);
    QFont fonte = lblOpcaoSintegra_->font();
    fonte.setPointSize(9);
    fonte.setBold(true);
    lblOpcaoSintegra_->setFont(fonte);
    lblOpcaoSintegra_->setStyleSheet(u"color: grey"_s);
    lblOpcaoSintegra_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* espaco = new QWidget(this);
    espaco->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    BarraFerramentas().addWidget(espaco);
    BarraFerramentas().addWidget(lblOpcaoSintegra_);

    actOpcaoSintegra_ = acao(BarraFerramentas(), *this, u"actOpcaoSintegra"_s, u"Sintegra"_s,
                             u"Selecione um código do Sintegra"_s, QKeySequence(Qt::CTRL | Qt::Key_S));
    actAliquotaICMS_ =
        acao(BarraFerramentas(), *this, u"actAliquotaICMS"_s, u"Alíquota ICMS"_s,
             u"Escolher a alíquota e a redução do ICMS no cadastro de alíquotas"_s, QKeySequence(Qt::Key_F2));
    actAliquotaST_ = acao(BarraFerramentas(), *this, u"actAliquotaST"_s, u"Alíquota Sub. Tribut."_s,
                          u"Escolher a alíquota da substituição tributária no cadastro de alíquotas"_s,
                          QKeySequence(Qt::SHIFT | Qt::Key_F2));
    // The product register, when the program has it (its main-menu action runs).
    actCadastrarProduto_ = acao(BarraFerramentas(), *this, u"actCadastrarProduto"_s, u"Produtos"_s,
                                u"Cadastro de Produtos"_s, QKeySequence(Qt::Key_F6));
    actCadastrarProduto_->setEnabled(Nutilform::ClasseRegistrada(u"THaskDMProduto"_s));
    connect(actCadastrarProduto_, &QAction::triggered, this, [this] {
        Nutilform::executarTratandoErros([this] {
            TnFrmMenu* principal = TnFrmMenu::DaTela(*this);
            if (TnAction* cadastro = principal ? principal->FindAction(u"actTHaskDMProduto"_s) : nullptr)
                cadastro->Execute();
        });
    });
    connect(actOpcaoSintegra_, &QAction::triggered, this,
            [this] { Nutilform::executarTratandoErros([this] { actOpcaoSintegraExecute(); }); });
    connect(actAliquotaICMS_, &QAction::triggered, this,
            [this] { Nutilform::executarTratandoErros([this] { actAliquotaICMSExecute(); }); });
    connect(actAliquotaST_, &QAction::triggered, this,
            [this] { Nutilform::executarTratandoErros([this] { actAliquotaSTExecute(); }); });

    // The totals by CFOP at the bottom, under a splitter.
    gradeTotal_ = new TnGradeDataSet(itens.cdsTotal(), this);
    gradeTotal_->setObjectName(u"nDBGridTotal"_s);
    gradeTotal_->setFocusPolicy(Qt::NoFocus);
    gradeTotal_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gradeTotal_->verticalHeader()->hide();
    for (int coluna = 0; coluna < gradeTotal_->modelo().columnCount(); ++coluna)
        if (gradeTotal_->modelo().campoDaColuna(coluna).FieldName() == u"TipoRegistro"_s)
            gradeTotal_->setColumnHidden(coluna, true);
    gradeTotal_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    gradeTotal_->setMinimumHeight(90);
    if (auto* caixa = qobject_cast<QBoxLayout*>(layout())) {
        auto* divisor = new QSplitter(Qt::Vertical, this);
        divisor->setObjectName(u"Spliter"_s);
        // What the base placed below the toolbar goes above the totals.
        QList<QWidget*> corpo;
        for (int i = 0; i < caixa->count(); ++i)
            if (QWidget* w = caixa->itemAt(i)->widget(); w && w != &BarraFerramentas()) corpo << w;
        auto* acima = new QWidget(divisor);
        auto* layoutAcima = new QVBoxLayout(acima);
        layoutAcima->setContentsMargins(0, 0, 0, 0);
        for (QWidget* w : corpo) {
            caixa->removeWidget(w);
            layoutAcima->addWidget(w);
        }
        divisor->addWidget(acima);
        divisor->addWidget(gradeTotal_);
        divisor->setStretchFactor(0, 3);
        divisor->setStretchFactor(1, 1);
        caixa->addWidget(divisor, 1);
    }

    observador_ = itens.nClientDataSet().AddObserver([this](TnDataEvent evento, TnField*) {
        if (evento != TnDataEvent::Destroying) AtualizarTextoSintegra();
    });
    itens_.CalcularTotais();
    AtualizarTextoSintegra();
}

TVorbFMLctoFisDigCFOP::~TVorbFMLctoFisDigCFOP() {
    itens_.nClientDataSet().RemoveObserver(observador_);
}

void TVorbFMLctoFisDigCFOP::AtualizarTextoSintegra() {
    itens_.SetTextoSintegra();
    lblOpcaoSintegra_->setText(itens_.TextoSintegra());
}

void TVorbFMLctoFisDigCFOP::actOpcaoSintegraExecute() {
    bool escolheu = false;
    const QString opcao = QInputDialog::getItem(this, u"Sintegra"_s, u"Selecione um código do Sintegra"_s,
                                                TVorbFuncoes::PegarOpcoesSintegra(), 0, false, &escolheu);
    itens_.EscolherOpcaoSintegra(escolheu ? opcao : QString());
    AtualizarTextoSintegra();
}

void TVorbFMLctoFisDigCFOP::actAliquotaICMSExecute() {
    Nutilform::PesquisarClasse(
        u"TVorbDCAliquotaICMS"_s, this, QString(), {}, [this](const TnClientDataSet& escolhida) {
            itens_.CalcularImposto(u"BASECALCULOICMS"_s, u"ALIQICMS"_s, u"VALORICMS"_s, u"ISENTASICMS"_s,
                                   u"OUTRASICMS"_s, escolhida.FieldByName(u"PERCREDUCAOICMS").AsFloat(),
                                   escolhida.FieldByName(u"ALIQICMS").AsFloat(),
                                   escolhida.FieldByName(u"DESTINODIFERENCA").AsInteger());
        });
}

void TVorbFMLctoFisDigCFOP::actAliquotaSTExecute() {
    Nutilform::PesquisarClasse(
        u"TVorbDCAliquotaICMS"_s, this, QString(), {}, [this](const TnClientDataSet& escolhida) {
            itens_.CalcularImpostoST(escolhida.FieldByName(u"PERCREDUCAOICMS").AsFloat(),
                                     escolhida.FieldByName(u"ALIQICMS").AsFloat());
        });
}

bool TVorbFMLctoFisDigCFOP::PodeFecharItens() {
    if (!PodeFechar()) return false;
    bool pode = false;
    Nutilform::executarTratandoErros([&] { pode = itens_.PodeFecharTela(); });
    return pode;
}
