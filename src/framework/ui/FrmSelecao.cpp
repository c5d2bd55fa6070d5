#include "framework/ui/FrmSelecao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QVBoxLayout>

#include "framework/app/Ndialogs.h"
#include "framework/core/Errors.h"
#include "framework/core/Pastas.h"
#include "framework/data/Selecao.h"
#include "framework/ui/CadastroEmpresas.h"
#include "framework/ui/TratamentoErros.h"

namespace {

const QString ParamEmpresa = QStringLiteral("CodigoEmpresa");
const QString ParamEstab = QStringLiteral("CodigoEstab");
const QString ParamInicio = QStringLiteral("DataLctoFis_MAIORIGUAL");
const QString ParamFim = QStringLiteral("DataLctoFis_MENORIGUAL");

QComboBox* criarComboCodigo(QWidget* pai, const QString& dica) {
    auto* combo = new QComboBox(pai);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumContentsLength(40);
    combo->lineEdit()->setPlaceholderText(dica);
    return combo;
}

QDateEdit* criarData(QWidget* pai, const QString& formato) {
    auto* data = new QDateEdit(pai);
    data->setDisplayFormat(formato);
    data->setCalendarPopup(true);
    return data;
}

// Shows the code in the combo: its item when listed, else the code as typed.
void mostrarCodigo(QComboBox& combo, int codigo) {
    if (codigo <= 0) {
        combo.setCurrentIndex(-1);
        combo.setEditText(QString());
        return;
    }
    const int indice = combo.findData(codigo);
    if (indice >= 0)
        combo.setCurrentIndex(indice);
    else
        combo.setEditText(QString::number(codigo));
}

void preencher(QComboBox& combo, const QList<ItemCadastro>& itens) {
    const QString texto = combo.currentText();
    combo.blockSignals(true);
    combo.clear();
    for (const ItemCadastro& item : itens) combo.addItem(item.caption(), item.codigo);
    combo.setCurrentIndex(-1);
    combo.setEditText(texto);
    combo.blockSignals(false);
}

QVariant valorParam(const TnDMSelecao& selecao, const QString& nome) {
    const TnParamSelecao* param = selecao.Selecao().GetParams().FindParam(nome);
    return param && !param->IsNull() ? param->Value() : QVariant();
}

}  // namespace

TnFrmSelecao::TnFrmSelecao(TnDMSelecao& selecao, TnDMConexao& conexao, Modo modo, QWidget* parent)
    : QDialog(parent),
      selecao_(selecao),
      modo_(modo),
      cadastro_(std::make_unique<CadastroEmpresas>(conexao)),
      problema_(new QLabel(this)),
      empresa_(criarComboCodigo(this, QStringLiteral("Código da empresa"))),
      estab_(criarComboCodigo(this, QStringLiteral("Código do estabelecimento"))),
      competencia_(criarData(this, QStringLiteral("MM/yyyy"))),
      dataInicial_(criarData(this, QStringLiteral("dd/MM/yyyy"))),
      dataFinal_(criarData(this, QStringLiteral("dd/MM/yyyy"))) {
    setObjectName(QStringLiteral("nFrmSelecao"));
    setWindowTitle(QStringLiteral("Seleção de Empresa, Estabelecimento e Período"));

    auto* formulario = new QFormLayout;
    formulario->addRow(QStringLiteral("&Empresa:"), empresa_);
    formulario->addRow(QStringLiteral("E&stabelecimento:"), estab_);
    formulario->addRow(QStringLiteral("&Competência:"), competencia_);
    formulario->addRow(QStringLiteral("Data &inicial:"), dataInicial_);
    formulario->addRow(QStringLiteral("Data &final:"), dataFinal_);

    auto* botoes = new QDialogButtonBox(this);
    botoes->addButton(Ndialogs::BotaoOk, QDialogButtonBox::AcceptRole)->setDefault(true);
    botoes->addButton(Ndialogs::BotaoCancelar, QDialogButtonBox::RejectRole);
    QObject::connect(botoes, &QDialogButtonBox::accepted, this, [this] {
        if (confirmar()) accept();
    });
    QObject::connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    if (!cadastro_->temEmpresas()) {
        auto* aviso =
            new QLabel(QStringLiteral("Nenhuma empresa cadastrada ainda: informe os códigos."), this);
        aviso->setWordWrap(true);
        layout->addWidget(aviso);
    }
    layout->addLayout(formulario);
    problema_->setWordWrap(true);
    problema_->setTextFormat(Qt::PlainText);
    problema_->setStyleSheet(QStringLiteral("color: #b00020;"));
    problema_->hide();
    layout->addWidget(problema_);
    layout->addWidget(botoes);

    preencher(*empresa_, cadastro_->empresas());
    QObject::connect(empresa_, &QComboBox::currentTextChanged, this, [this] { carregarEstabs(); });
    QObject::connect(competencia_, &QDateEdit::dateChanged, this,
                     [this](const QDate& mes) { competenciaAlterada(mes); });
    proporSelecao();
}

TnFrmSelecao::~TnFrmSelecao() = default;

int TnFrmSelecao::codigoDoTexto(const QString& texto) {
    static const QRegularExpression inicio(QStringLiteral("^\\s*(\\d{1,9})"));
    const QRegularExpressionMatch achado = inicio.match(texto);
    return achado.hasMatch() ? achado.captured(1).toInt() : 0;
}

void TnFrmSelecao::carregarEstabs() {
    const int empresa = codigoDoTexto(empresa_->currentText());
    const int estabAtual = codigoDoTexto(estab_->currentText());
    preencher(*estab_, empresa > 0 ? cadastro_->estabs(empresa) : QList<ItemCadastro>());
    mostrarCodigo(*estab_, estabAtual);
}

void TnFrmSelecao::proporSelecao() {
    SelecaoLembrada proposta = SelecaoLembrada::daSelecao(selecao_);
    if (proposta.empresa <= 0) proposta = SelecaoLembrada::ler();
    if (!proposta.inicio.isValid()) {
        const QDate hoje = QDate::currentDate();
        proposta.inicio = QDate(hoje.year(), hoje.month(), 1);
    }
    if (!proposta.fim.isValid() || proposta.fim < proposta.inicio)
        proposta.fim = proposta.inicio.addMonths(1).addDays(-1);

    mostrarCodigo(*empresa_, proposta.empresa);
    carregarEstabs();
    mostrarCodigo(*estab_, proposta.estab);
    competencia_->blockSignals(true);
    competencia_->setDate(QDate(proposta.inicio.year(), proposta.inicio.month(), 1));
    competencia_->blockSignals(false);
    dataInicial_->setDate(proposta.inicio);
    dataFinal_->setDate(proposta.fim);
}

void TnFrmSelecao::competenciaAlterada(const QDate& mes) {
    const QDate primeiro(mes.year(), mes.month(), 1);
    dataInicial_->setDate(primeiro);
    dataFinal_->setDate(primeiro.addMonths(1).addDays(-1));
}

bool TnFrmSelecao::recusar(const QString& mensagem, QWidget& campo) {
    Ndialogs::nShowMessage(mensagem);
    campo.setFocus();
    return false;
}

void TnFrmSelecao::SetProblema(const QString& problema) {
    problema_->setText(problema);
    problema_->setVisible(!problema.isEmpty());
}

std::optional<Nutilprojeto::SelecaoProjeto> TnFrmSelecao::Escolha() {
    Nutilprojeto::SelecaoProjeto escolha;
    escolha.empresa = codigoDoTexto(empresa_->currentText());
    escolha.estab = codigoDoTexto(estab_->currentText());
    escolha.inicio = dataInicial_->date();
    escolha.fim = dataFinal_->date();
    if (escolha.empresa > 0 && !cadastro_->existeEmpresa(escolha.empresa)) {
        recusar(QStringLiteral("A empresa %1 não está cadastrada.").arg(escolha.empresa), *empresa_);
        return std::nullopt;
    }
    if (escolha.empresa > 0 && escolha.estab > 0 && !cadastro_->existeEstab(escolha.empresa, escolha.estab)) {
        recusar(QStringLiteral("O estabelecimento %1 não está cadastrado na empresa %2.")
                    .arg(escolha.estab)
                    .arg(escolha.empresa),
                *estab_);
        return std::nullopt;
    }
    return escolha;
}

bool TnFrmSelecao::confirmar() {
    const std::optional<Nutilprojeto::SelecaoProjeto> escolha = Escolha();
    if (!escolha) return false;
    if (modo_ == Modo::Escolher) return true;

    const SelecaoLembrada anterior = SelecaoLembrada::daSelecao(selecao_);
    try {
        Nutilprojeto::AplicarSelecao(*escolha);
    } catch (const EnParam& erro) {
        QWidget* campo = erro.paramName().contains(QStringLiteral("Estab"), Qt::CaseInsensitive) ? estab_
                         : erro.paramName().contains(QStringLiteral("Empresa"), Qt::CaseInsensitive)
                             ? empresa_
                             : static_cast<QWidget*>(dataFinal_);
        return recusar(erro.message(), *campo);
    } catch (const EnError& erro) {
        return recusar(erro.message(), *empresa_);
    }
    SelecaoLembrada{escolha->empresa, escolha->estab, escolha->inicio, escolha->fim}.gravar();

    QStringList alteradas;
    if (anterior.empresa != escolha->empresa) alteradas << ParamEmpresa;
    if (anterior.estab != escolha->estab) alteradas << ParamEstab;
    if (anterior.inicio != escolha->inicio) alteradas << ParamInicio;
    if (anterior.fim != escolha->fim) alteradas << ParamFim;
    // The choice stands even when an open screen fails to re-read; that failure is shown.
    if (!alteradas.isEmpty())
        Nutilform::executarTratandoErros([&] { selecao_.ReconfigurarDM(alteradas.join(QLatin1Char(';'))); });
    return true;
}

namespace {

QString grupoLembrado() {
    return Nutil::PegarSectionUsuario(QStringLiteral("Selecao"));
}

}  // namespace

SelecaoLembrada SelecaoLembrada::ler() {
    QSettings arquivo(Nutil::PegarArquivoLembrancas(), QSettings::IniFormat);
    arquivo.beginGroup(grupoLembrado());
    SelecaoLembrada lembrada;
    lembrada.empresa = arquivo.value(QStringLiteral("Empresa")).toInt();
    lembrada.estab = arquivo.value(QStringLiteral("Estab")).toInt();
    lembrada.inicio = QDate::fromString(arquivo.value(QStringLiteral("DataInicial")).toString(), Qt::ISODate);
    lembrada.fim = QDate::fromString(arquivo.value(QStringLiteral("DataFinal")).toString(), Qt::ISODate);
    return lembrada;
}

SelecaoLembrada SelecaoLembrada::daSelecao(const TnDMSelecao& selecao) {
    SelecaoLembrada atual;
    atual.empresa = valorParam(selecao, ParamEmpresa).toInt();
    atual.estab = valorParam(selecao, ParamEstab).toInt();
    atual.inicio = valorParam(selecao, ParamInicio).toDate();
    atual.fim = valorParam(selecao, ParamFim).toDate();
    return atual;
}

void SelecaoLembrada::gravar() const {
    QSettings arquivo(Nutil::PegarArquivoLembrancas(), QSettings::IniFormat);
    arquivo.beginGroup(grupoLembrado());
    arquivo.setValue(QStringLiteral("Empresa"), empresa);
    arquivo.setValue(QStringLiteral("Estab"), estab);
    arquivo.setValue(QStringLiteral("DataInicial"), inicio.toString(Qt::ISODate));
    arquivo.setValue(QStringLiteral("DataFinal"), fim.toString(Qt::ISODate));
}
