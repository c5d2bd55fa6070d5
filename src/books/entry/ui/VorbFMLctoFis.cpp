#include "books/entry/ui/VorbFMLctoFis.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "books/entry/VorbDMLctoFisEnt.h"
#include "books/entry/ui/VorbFMLctoFisImposto.h"
#include "framework/app/Ndialogs.h"
#include "framework/core/Errors.h"
#include "framework/data/Nutilform.h"
#include "framework/data/TnClientDataSet.h"
#include "framework/data/TnField.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/ui/RegistroTelas.h"
#include "framework/ui/TratamentoErros.h"

namespace {

const QString ClasseEntrada = QStringLiteral("TVorbDMLctoFisEnt");

// Below this width the form stops shrinking: the fields and the grid would no longer fit.
constexpr int LarguraMinima = 760;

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
    QFont fonte(QStringLiteral("Verdana"));
    fonte.setPixelSize(15);
    fonte.setBold(true);
    rotulo->setFont(fonte);
    return rotulo;
}

bool editando(const TnClientDataSet& ds) {
    return ds.State() == dsEdit || ds.State() == dsInsert;
}

}  // namespace

TVorbFMLctoFis::TVorbFMLctoFis(TVorbDMLctoFisDigCFOP& documento, Movimento tipoMovimento, QWidget* parent)
    : TnFrmCadScrollBox(documento, parent), documento_(documento), tipoMovimento_(tipoMovimento) {
    setObjectName(QStringLiteral("TVorbFMLctoFis"));
    auto& layoutTela = static_cast<QVBoxLayout&>(*layout());

    // The "Outros" and "SINTEGRA/SPED" groups the document fills, side by side on a wide screen.
    pCampos_ = new QWidget(this);
    pCampos_->setObjectName(QStringLiteral("pCampos"));
    auto* campos = new QHBoxLayout(pCampos_);
    campos->setContentsMargins(0, 0, 0, 0);
    pOutros_ = new QWidget(pCampos_);
    pOutros_->setObjectName(QStringLiteral("pOutros"));
    pOutros_->setLayout(new QVBoxLayout);
    pSintegra_ = new QWidget(pCampos_);
    pSintegra_->setObjectName(QStringLiteral("pSintegra"));
    pSintegra_->setLayout(new QVBoxLayout);
    campos->addWidget(pOutros_);
    campos->addWidget(pSintegra_, 1);
    layoutTela.addWidget(pCampos_);

    auto* pLabels = new QWidget(this);
    pLabels->setObjectName(QStringLiteral("pLabels"));
    auto* labels = new QHBoxLayout(pLabels);
    labels->setContentsMargins(5, 0, 5, 0);
    lbCancelada_ = rotuloEstado(QStringLiteral("Cancelada"), *pLabels);
    lbCancelada_->setObjectName(QStringLiteral("lbCancelada"));
    lbCancelada_->setStyleSheet(QStringLiteral("color: #0053A6"));
    lbCancelada_->hide();
    lbDataSetStatus_ = rotuloEstado(QStringLiteral("Navegando"), *pLabels);
    lbDataSetStatus_->setObjectName(QStringLiteral("lbDataSetStatus"));
    lbDataSetStatus_->setStyleSheet(QStringLiteral("color: grey"));
    labels->addWidget(lbCancelada_);
    labels->addStretch(1);
    labels->addWidget(lbDataSetStatus_);
    layoutTela.addWidget(pLabels);

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("nStatusBar"));
    // Four panels; the third shows where the document came from.
    for (const int largura : {75, 300, 75, 50}) {
        auto* painel = new QLabel(statusBar_);
        painel->setMinimumWidth(largura);
        statusBar_->addWidget(painel);
        if (largura == 75 && statusBar_->findChildren<QLabel*>().size() == 3) painelOrigem_ = painel;
    }
    layoutTela.addWidget(statusBar_);

    QToolBar& barra = BarraFerramentas();
    barra.addSeparator();
    actGerarDuplicata_ = barra.addAction(QStringLiteral("Gerar Duplicata"));
    actGerarDuplicata_->setObjectName(QStringLiteral("actGerarDuplicata"));
    actGerarDuplicata_->setToolTip(QStringLiteral("Gerar duplicata para o lançamento"));
    actGerarDuplicata_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(actGerarDuplicata_, &QAction::triggered, this,
            [this] { Nutilform::executarTratandoErros([this] { actGerarDuplicataExecute(); }); });
    actReverterDoc_ = barra.addAction(QStringLiteral("Reverter Documento"));
    actReverterDoc_->setObjectName(QStringLiteral("actReverterDoc"));
    actReverterDoc_->setToolTip(QStringLiteral("Reverter documento fiscal"));
    connect(actReverterDoc_, &QAction::triggered, this,
            [this] { Nutilform::executarTratandoErros([this] { actReverterDocumento(); }); });
    // The document module supplies what the link to its maintenance screen runs.
    actIrParaTelaManut_ = new QAction(QStringLiteral("Ir para Tela de Manutenção"), this);
    actIrParaTelaManut_->setObjectName(QStringLiteral("actIrParaTelaManut"));

    observador_ = documento.nClientDataSet().AddObserver([this](TnDataEvent evento, TnField*) {
        if (evento == TnDataEvent::Destroying) return;
        if (evento == TnDataEvent::StateChanged) nDatasourceStateChange();
        nDatasourceDataChange();
    });
    nDatasourceDataChange();
    nDatasourceStateChange();
    resize(std::max(width(), LarguraMinima), std::max(height(), 570));
}

TVorbFMLctoFis::~TVorbFMLctoFis() {
    // The grid module belongs to the document, which the base releases: its screen goes first.
    delete telaImposto_;
    documento_.nClientDataSet().RemoveObserver(observador_);
}

void TVorbFMLctoFis::SetTelaImposto(TVorbFMLctoFisImposto* tela) {
    telaImposto_ = tela;
    if (!tela) return;
    tela->setParent(this);
    // Above the groups, the labels and the status bar: the lines follow the document's fields.
    static_cast<QVBoxLayout&>(*layout()).insertWidget(layout()->indexOf(pCampos_), tela, 1);
}

void TVorbFMLctoFis::nDatasourceDataChange() {
    TnClientDataSet& ds = documento_.nClientDataSet();
    switch (ds.State()) {
        case dsBrowse:
            lbDataSetStatus_->setText(QStringLiteral("Paginando"));
            lbDataSetStatus_->setStyleSheet(QStringLiteral("color: grey"));
            break;
        case dsEdit:
            lbDataSetStatus_->setText(QStringLiteral("Alterando"));
            lbDataSetStatus_->setStyleSheet(QStringLiteral("color: red"));
            break;
        case dsInsert:
            lbDataSetStatus_->setText(QStringLiteral("Inserindo"));
            lbDataSetStatus_->setStyleSheet(QStringLiteral("color: #00A653"));
            break;
        default:
            break;
    }
    if (ds.State() == dsInactive) return;
    const TnField* cancelada = ds.FindField(u"CANCELADA");
    lbCancelada_->setVisible(cancelada && cancelada->AsString() == QLatin1String("1"));
    if (const TnField* origem = ds.FindField(u"ORIGEMDADO"); origem && painelOrigem_) {
        switch (origem->AsInteger()) {
            case 1:
                painelOrigem_->setText(QStringLiteral("Automático"));
                break;
            case 2:
                painelOrigem_->setText(QStringLiteral("Digitado"));
                break;
            case 3:
                painelOrigem_->setText(QStringLiteral("Importado"));
                break;
            default:
                painelOrigem_->clear();
                break;
        }
    }
}

void TVorbFMLctoFis::nDatasourceStateChange() {
    // Screens that open other records wait until the document is stored.
    actGerarDuplicata_->setEnabled(!editando(documento_.nClientDataSet()));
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
    if (ds.FieldByName(u"CANCELADA").AsString() == QLatin1String("1"))
        throw EnError(QStringLiteral("Documentos Fiscais cancelados não detalham duplicatas."));
    const QString chave = documento_.GetFieldNameChaveLctoFis();
    const QString termoEmpresa = Nutil::ValorParaSQL(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("="),
                                                     ds.FieldByName(u"CODIGOEMPRESA").Value());
    const QString termoChave = Nutil::ValorParaSQL(chave, QStringLiteral("="), ds.FieldByName(chave).Value());
    const QString filtro = QStringList{termoEmpresa,
                                       Nutil::ValorParaSQL(QStringLiteral("CODIGOESTAB"), QStringLiteral("="),
                                                           ds.FieldByName(u"CODIGOESTAB").Value()),
                                       termoChave}
                               .join(QStringLiteral(" and "));
    const QString tabela = documento_.GetTableNameDuplicata();
    if (!TnDMSQLDataSet::PegarValorCampo(tabela, QStringLiteral("CodigoEmpresa"), filtro).isNull())
        throw EnError(QStringLiteral("Já existe uma duplicata para este lançamento."));
    const bool saida = tabela.compare(QLatin1String("DUPLICATASAI"), Qt::CaseInsensitive) == 0;
    const QString classe =
        saida ? QStringLiteral("TVorbDMDuplicataSai") : QStringLiteral("TVorbDMDuplicataEnt");
    const QString tabelaCFOP = saida ? QStringLiteral("LCTOFISSAICFOP") : QStringLiteral("LCTOFISENTCFOP");
    auto cfops = nDMConexao().ExecuteQuery(QStringLiteral("select distinct CODIGOCFOP from ") + tabelaCFOP +
                                           QStringLiteral(" where ") + termoEmpresa +
                                           QStringLiteral(" and ") + termoChave);
    bool detalha = false;
    while (!detalha && cfops->next())
        detalha =
            documento_.PegarConfigCFOPBoolean(cfops->value(0).toInt(), QStringLiteral("DetalharDuplicata"));
    if (!detalha)
        throw EnError(QStringLiteral("Não existe nenhuma natureza neste lançamento que detalhe duplicatas."));

    // The duplicata's own screen takes the document's values; the user types the instalments there.
    PedidoAbrirClasse pedido;
    pedido.tipo = PedidoAbrirClasse::Tipo::Cadastro;
    pedido.classe = classe;
    std::unique_ptr<QWidget> tela = Nutilform::CriarTela(pedido);
    if (!tela)
        throw EnError(QStringLiteral("Não é possível gravar as duplicatas do documento fiscal!\n"
                                     "Verifique a permissão de acesso para ") +
                      classe);
    auto* cadastro = dynamic_cast<TnFrmCad*>(tela.get());
    if (!cadastro) return;
    TnClientDataSet& duplicata = cadastro->Modulo().nClientDataSet();
    duplicata.Append();
    duplicata.FieldByName(documento_.GetFieldNameDuplicata()).SetValue(ds.FieldByName(u"NUMERONF").Value());
    duplicata.FieldByName(documento_.GetFieldNameSerieDuplicata())
        .SetValue(ds.FieldByName(u"SERIENF").Value());
    for (int i = 0; i < duplicata.FieldCount(); ++i) {
        TnField& campo = duplicata.Fields(i);
        if (const TnField* doDocumento = ds.FindField(campo.FieldName()); doDocumento && !campo.ReadOnly())
            campo.SetValue(doDocumento->Value());
    }
    if (TnField* data = duplicata.FindField(u"DataLctoFis"))
        data->SetValue(ds.FieldByName(u"DATALCTOFIS").Value());
    tela->setWindowModality(Qt::ApplicationModal);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela.release()->show();
}

void TVorbFMLctoFis::actReverterDocumento() {
    TnClientDataSet& ds = documento_.nClientDataSet();
    if (ds.IsEmpty()) return;
    const bool cancelada = ds.FieldByName(u"CANCELADA").AsInteger() != 0;
    const QString verbo = cancelada ? QStringLiteral("Reativar") : QStringLiteral("Cancelar");
    if (Ndialogs::nMessageDlg(QStringLiteral("Deseja %1 o Documento Fiscal?").arg(verbo),
                              Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao()) != 0)
        return;
    if (!editando(ds)) ds.Edit();
    ds.FieldByName(u"CANCELADA").SetAsInteger(cancelada ? 0 : 1);
    ds.FieldByName(u"CDSITUACAO").SetAsInteger(cancelada ? 0 : 2);
}
