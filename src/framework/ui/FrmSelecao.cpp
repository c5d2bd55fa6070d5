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

using namespace Qt::StringLiterals;

namespace {

const QString ParamEmpresa = u"CodigoEmpresa"_s;
const QString ParamEstab = u"CodigoEstab"_s;
const QString ParamInicio = u"DataLctoFis_MAIORIGUAL"_s;
const QString ParamFim = u"DataLctoFis_MENORIGUAL"_s;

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
      empresa_(criarComboCodigo(this, u"Código da empresa"_s)),
      estab_(criarComboCodigo(this, u"Código do estabelecimento"_s)),
      competencia_(criarData(this, u"MM/yyyy"_s)),
      dataInicial_(criarData(this, u"dd/MM/yyyy"_s)),
      dataFinal_(criarData(this, u"dd/MM/yyyy"_s)) {
    setObjectName(u"nFrmSelecao"_s);
    setWindowTitle(u"Seleção de Empresa, Estabelecimento e Período"_s);

    auto* formulario = new QFormLayout;
    formulario->addRow(u"&Empresa:"_s, empresa_);
    formulario->addRow(u"E&stabelecimento:"_s, estab_);
    formulario->addRow(u"&Competência:"_s, competencia_);
    formulario->addRow(u"Data &inicial:"_s, dataInicial_);
    formulario->addRow(u"Data &final:"_s, dataFinal_);

    auto* botoes = new QDialogButtonBox(this);
    botoes->addButton(Ndialogs::BotaoOk, QDialogButtonBox::AcceptRole)->setDefault(true);
    botoes->addButton(Ndialogs::BotaoCancelar, QDialogButtonBox::RejectRole);
    QObject::connect(botoes, &QDialogButtonBox::accepted, this, [this] {
        if (confirmar()) accept();
    });
    QObject::connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    if (!cadastro_->temEmpresas()) {
        auto* aviso = new QLabel(u"Nenhuma empresa cadastrada ainda: informe os códigos."_s, this);
        aviso->setWordWrap(true);
        layout->addWidget(aviso);
    }
    layout->addLayout(formulario);
    problema_->setWordWrap(true);
    problema_->setTextFormat(Qt::PlainText);
    problema_->setStyleSheet(u"color: #b00020;"_s);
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
    static const QRegularExpression inicio(u"^\\s*(\\d{1,9})"_s);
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
        recusar(u"A empresa %1 não está cadastrada."_s.arg(escolha.empresa), *empresa_);
        return std::nullopt;
    }
    if (escolha.empresa > 0 && escolha.estab > 0 && !cadastro_->existeEstab(escolha.empresa, escolha.estab)) {
        recusar(u"O estabelecimento %1 não está cadastrado na empresa %2."_s.arg(escolha.estab)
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
        QWidget* campo = erro.paramName().contains(u"Estab"_s, Qt::CaseInsensitive) ? estab_
                         : erro.paramName().contains(u"Empresa"_s, Qt::CaseInsensitive)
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
        Nutilform::executarTratandoErros([&] { selecao_.ReconfigurarDM(alteradas.join(u';')); });
    return true;
}

namespace {

QString grupoLembrado() {
    return Nutil::PegarSectionUsuario(u"Selecao"_s);
}

}  // namespace

SelecaoLembrada SelecaoLembrada::ler() {
    QSettings arquivo(Nutil::PegarArquivoLembrancas(), QSettings::IniFormat);
    arquivo.beginGroup(grupoLembrado());
    SelecaoLembrada lembrada;
    lembrada.empresa = arquivo.value(u"Empresa"_s).toInt();
    lembrada.estab = arquivo.value(u"Estab"_s).toInt();
    lembrada.inicio = QDate::fromString(arquivo.value(u"DataInicial"_s).toString(), Qt::ISODate);
    lembrada.fim = QDate::fromString(arquivo.value(u"DataFinal"_s).toString(), Qt::ISODate);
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
    arquivo.setValue(u"Empresa"_s, empresa);
    arquivo.setValue(u"Estab"_s, estab);
    arquivo.setValue(u"DataInicial"_s, inicio.toString(Qt::ISODate));
    arquivo.setValue(u"DataFinal"_s, fim.toString(Qt::ISODate));
}
