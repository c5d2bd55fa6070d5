#include "accounting/posting/ui/VorbFMLctoFisCtb.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <cmath>

#include "accounting/posting/VorbDMLctoFisCtb.h"
#include "framework/app/Ndialogs.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/ui/DialogosQt.h"
#include "framework/ui/GradeDataSet.h"
#include "framework/ui/TratamentoErros.h"

using namespace Qt::StringLiterals;

namespace {

// The columns of the rows, in order; the others of the dataset stay out of sight.
const QStringList colunasVisiveis = {u"DataLctoCtb"_s,   u"ContaCtbDeb"_s, u"ContaCtbCred"_s,
                                     u"CodigoHistCtb"_s, u"ComplHist"_s,   u"ValorLctoCtb"_s};

// Whether a side of the current row is open to the user: a row awaiting input whose side is
// not fixed by the table.
bool abertoNaLinha(const TnClientDataSet& d, const QString& campo) {
    if (d.FieldByName(u"Informar").AsInteger() != 1) return false;
    const QString fixo = campo + u"Fixo"_s;
    return d.FindField(fixo) == nullptr || d.FieldByName(fixo).AsInteger() == 0;
}

// Cells are typed only where the row is open and the module lets the field be typed; after a
// cell is typed the screen is told which, with the value it held.
class DelegadoLancamentos : public QStyledItemDelegate {
  public:
    DelegadoLancamentos(TnDMLctoCtb& linhas, std::function<void(int, const QVariant&)> aoEditar, QObject* pai)
        : QStyledItemDelegate(pai), linhas_(linhas), aoEditar_(std::move(aoEditar)) {}

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                          const QModelIndex& indice) const override {
        const auto& modelo = static_cast<const ModeloGradeDataSet&>(*indice.model());
        const QString campo = modelo.campoDaColuna(indice.column()).FieldName();
        TnClientDataSet& d = linhas_.nClientDataSet();
        if (d.RecNo() != indice.row() + 1) d.SetRecNo(indice.row() + 1);
        if (!abertoNaLinha(d, campo) || !linhas_.ValidarField(campo, QString())) return nullptr;
        return QStyledItemDelegate::createEditor(pai, opcao, indice);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override {
        const auto& grade = static_cast<const ModeloGradeDataSet&>(*modelo);
        const QString campo = grade.campoDaColuna(indice.column()).FieldName();
        const QVariant anterior = grade.campoDaColuna(indice.column()).Value();
        QStyledItemDelegate::setModelData(editor, modelo, indice);
        aoEditar_(indice.column(), anterior);
    }

  private:
    TnDMLctoCtb& linhas_;
    std::function<void(int, const QVariant&)> aoEditar_;
};

QLabel* rotuloNegrito(QWidget& pai) {
    auto* rotulo = new QLabel(&pai);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return rotulo;
}

QString emReais(double valor) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor, 'f', 2);
}

}  // namespace

TVorbFMLctoFisCtb::TVorbFMLctoFisCtb(TnDMLctoCtb& linhas, bool gerados, QWidget* pai)
    : QDialog(pai), linhas_(linhas) {
    setObjectName(u"TVorbFMLctoFisCtb"_s);
    auto* layout = new QVBoxLayout(this);
    auto* cabecalho = new QFormLayout;
    pessoa_ = rotuloNegrito(*this);
    documento_ = rotuloNegrito(*this);
    filial_ = rotuloNegrito(*this);
    data_ = rotuloNegrito(*this);
    natureza_ = new QPlainTextEdit(this);
    natureza_->setReadOnly(true);
    natureza_->setMaximumHeight(60);
    QFont negrito = natureza_->font();
    negrito.setBold(true);
    natureza_->setFont(negrito);
    rotuloPessoa_ = new QLabel(u"Cliente/For."_s, this);
    cabecalho->addRow(rotuloPessoa_, pessoa_);
    cabecalho->addRow(u"Documento"_s, documento_);
    cabecalho->addRow(u"Filial"_s, filial_);
    cabecalho->addRow(u"Data"_s, data_);
    cabecalho->addRow(u"Natureza"_s, natureza_);
    layout->addLayout(cabecalho);

    TnClientDataSet& d = linhas_.nClientDataSet();
    // The rows come to the screen posted; the cursor starts on the first.
    if (d.State() == dsEdit || d.State() == dsInsert) d.Post();
    d.First();
    grade_ = new TnGradeDataSet(d, this);
    grade_->setEditavel(true);
    ModeloGradeDataSet& modelo = grade_->modelo();
    for (int coluna = 0; coluna < modelo.columnCount(); ++coluna)
        grade_->setColumnHidden(
            coluna, !colunasVisiveis.contains(modelo.campoDaColuna(coluna).FieldName(), Qt::CaseInsensitive));
    grade_->setItemDelegate(new DelegadoLancamentos(
        linhas_,
        [this](int coluna, const QVariant& anterior) {
            // After the editor is closed: posting the row reads the grid again.
            QMetaObject::invokeMethod(
                this,
                [this, coluna, anterior] {
                    validarConta(coluna, anterior);
                    atualizarTotais();
                },
                Qt::QueuedConnection);
        },
        grade_));
    layout->addWidget(grade_, 1);

    totais_ = new QLabel(this);
    layout->addWidget(totais_);
    auto* botoes = new QDialogButtonBox(this);
    botoes->addButton(u"Confirmar"_s, QDialogButtonBox::AcceptRole);
    botoes->addButton(u"Cancelar"_s, QDialogButtonBox::RejectRole);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(botoes);

    preencherCabecalho();
    ConfigurarFormOrigem();
    atualizarTotais();
    if (!gerados) setWindowTitle(windowTitle() + u" *"_s);
    resize(900, 480);
}

TVorbFMLctoFisCtb::~TVorbFMLctoFisCtb() = default;

void TVorbFMLctoFisCtb::preencherCabecalho() {
    const TnClientDataSet& d = linhas_.nClientDataSet();
    if (d.RecordCount() == 0) return;
    pessoa_->setText(d.FieldByName(u"Pessoa"_s).AsString());
    documento_->setText(d.FieldByName(u"DocumentoFiscal"_s).AsString());
    data_->setText(d.FieldByName(u"DataLctoFis"_s).AsString());
    natureza_->setPlainText(d.FieldByName(u"DescrNaturezaLcto"_s).AsString());
    QString filial = d.FieldByName(u"Filial"_s).AsString();
    if (auto* fiscal = dynamic_cast<TVorbDMLctoFisCtb*>(&linhas_); fiscal && filial.isEmpty())
        filial = fiscal->PegarTextoEstab(d.FieldByName(u"CodigoEmpresa"_s).AsInteger(),
                                         d.FieldByName(u"CodigoEstab"_s).AsInteger());
    filial_->setText(filial);
}

void TVorbFMLctoFisCtb::ConfigurarFormOrigem() {
    const TnClientDataSet& d = linhas_.nClientDataSet();
    const QString prefixo =
        d.RecordCount() > 0 ? d.FieldByName(u"ChaveOrigem"_s).AsString().left(2) : QString();
    struct Origem {
        const char16_t* prefixo;
        const char16_t* pessoa;
        const char16_t* sufixo;
    };
    static const Origem origens[] = {
        {u"ME", u"Fornecedor", u"(Entradas)"},           {u"MS", u"Cliente", u"(Saídas)"},
        {u"RE", u"Fornecedor", u"(Retenção Entradas)"},  {u"RS", u"Cliente", u"(Retenção Saídas)"},
        {u"DP", u"Fornecedor", u"(Duplicatas a Pagar)"}, {u"DR", u"Cliente", u"(Duplicatas a Receber)"},
    };
    QString pessoa = u"Cliente/For."_s;
    QString sufixo;
    for (const Origem& o : origens)
        if (prefixo == QStringView(o.prefixo)) {
            pessoa = QString::fromUtf16(o.pessoa);
            sufixo = QString::fromUtf16(o.sufixo);
        }
    rotuloPessoa_->setText(pessoa);
    setWindowTitle(u"Cadastro Personalizado: Contabilização %1 - Lançamentos Contábeis"_s.arg(sufixo));
}

QString TVorbFMLctoFisCtb::TextoTotais() const {
    return totais_->text();
}

void TVorbFMLctoFisCtb::atualizarTotais() {
    // Reading the rows posts the row being typed; the cursor comes back to it.
    TnClientDataSet& d = linhas_.nClientDataSet();
    const int atual = d.RecNo();
    double debitos = 0;
    double creditos = 0;
    for (const TnRecLctoCtb& linha : linhas_.Linhas()) {
        if (linha.TemDebito()) debitos += linha.ValorLctoCtb;
        if (linha.TemCredito()) creditos += linha.ValorLctoCtb;
    }
    if (atual > 0) d.SetRecNo(atual);
    totais_->setText(u"Débitos: %1    Créditos: %2"_s.arg(emReais(debitos), emReais(creditos)));
}

void TVorbFMLctoFisCtb::validarConta(int coluna, const QVariant& anterior) {
    auto* fiscal = dynamic_cast<TVorbDMLctoFisCtb*>(&linhas_);
    if (!fiscal) return;
    TnField& campo = grade_->modelo().campoDaColuna(coluna);
    if (!campo.FieldName().startsWith(u"ContaCtb"_s)) return;
    if (!Nutilform::executarTratandoErros([&] { fiscal->ValidarContaTabelaCtb(campo.FieldName()); }))
        campo.SetValue(anterior);
}

void TVorbFMLctoFisCtb::accept() {
    // The row being typed is posted first; a value the row refuses keeps the screen open.
    TnClientDataSet& d = linhas_.nClientDataSet();
    if (!Nutilform::executarTratandoErros([&d] {
            if (d.State() == dsEdit || d.State() == dsInsert) d.Post();
        }))
        return;
    QDialog::accept();
}

void TVorbFMLctoFisCtb::done(int resultado) {
    if (resultado != QDialog::Accepted) linhas_.CloseTransacao(false);
    // The account lists of the record's table lines apply only while the screen is open.
    if (auto* fiscal = dynamic_cast<TVorbDMLctoFisCtb*>(&linhas_)) {
        fiscal->SetCodigoTabelaCtb(0);
        fiscal->SetSeqTabelaCtb(0);
        fiscal->SetTemCtaSeqTabelaCtb(false);
    }
    QDialog::done(resultado);
}

bool TVorbFMLctoFisCtb::Exibir(TnDMLctoCtb& linhas, bool gerados) {
    if (!dynamic_cast<ServicoDialogosQt*>(Ndialogs::servicoDialogos())) return true;
    TVorbFMLctoFisCtb tela(linhas, gerados, QApplication::activeWindow());
    return tela.exec() == QDialog::Accepted;
}

namespace {

// The desktop program posts through this screen wherever the engine asks for one.
const bool registrada = [] {
    TnDPContabiliza::RegistrarTelaLancamentos(&TVorbFMLctoFisCtb::Exibir);
    return true;
}();

}  // namespace
