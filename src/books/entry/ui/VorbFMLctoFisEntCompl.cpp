#include "books/entry/ui/VorbFMLctoFisEntCompl.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "books/details/ui/VorbFMLctoFisCompl.h"
#include "framework/core/NumberText.h"
#include "framework/core/Rounding.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/ui/TnFrmCad.h"
#include "framework/ui/TnFrmCons.h"

using namespace Qt::StringLiterals;

namespace {
const QString Base = u"pBaseCalculo"_s;
const QString Aliquota = u"pAliquotaInterna"_s;
const QString Bruto = u"pValorBruto"_s;
const QString Credito = u"pValorCreditoICMS"_s;
const QString Recolher = u"pValorRecolher"_s;
}  // namespace

TVorbFMCalculoAntecipacaoBA::TVorbFMCalculoAntecipacaoBA(
    const TVorbDMLctoFisEntCompl::CalculoAntecipacaoBA& proposta, QWidget* parent)
    : QDialog(parent) {
    setObjectName(u"TVorbFMCalculoAntecipacaoBA"_s);
    setWindowTitle(u"Cálculo Antecipação ICMS BA"_s);
    setWindowFlag(Qt::WindowSystemMenuHint, false);
    auto* formulario = new QFormLayout(this);
    const struct {
        const QString& nome;
        QString rotulo;
        QString dica;
    } campos[] = {
        {Base, u"Base Cálculo"_s, u"Informe a Base Cálculo"_s},
        {Aliquota, u"Alíquota Interna %"_s, u"Informe a Alíquota Interna"_s},
        {Bruto, u"Valor Bruto"_s, {}},
        {Credito, u"Créd. ICMS NF"_s, u"Informe o Valor do Crédito de ICMS da Nota Fiscal"_s},
        {Recolher, u"Valor a Recolher"_s, {}},
    };
    for (const auto& campo : campos) {
        auto* edicao = new QLineEdit(this);
        edicao->setObjectName(campo.nome);
        edicao->setToolTip(campo.dica);
        edicao->setAlignment(Qt::AlignRight);
        edicao->installEventFilter(this);
        formulario->addRow(campo.rotulo, edicao);
        parametros_ << edicao;
    }
    auto* botoes = new QDialogButtonBox(this);
    botoes->addButton(u"Ok"_s, QDialogButtonBox::AcceptRole);
    botoes->addButton(u"Cancelar"_s, QDialogButtonBox::RejectRole);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    formulario->addRow(botoes);
    mostrar(Base, proposta.baseCalculo);
    mostrar(Aliquota, proposta.aliquotaInterna);
    mostrar(Bruto, 0);
    mostrar(Credito, 0);
    mostrar(Recolher, proposta.ValorRecolher());
    resize(300, 200);
}

QLineEdit& TVorbFMCalculoAntecipacaoBA::Parametro(const QString& nome) const {
    for (QLineEdit* edicao : parametros_)
        if (edicao->objectName() == nome) return *edicao;
    return *parametros_.front();
}

double TVorbFMCalculoAntecipacaoBA::valor(const QString& nome) const {
    return Nutil::nStrToFloatDef(Parametro(nome).text(), 0);
}

void TVorbFMCalculoAntecipacaoBA::mostrar(const QString& nome, double valor) {
    Parametro(nome).setText(Nutil::FormatFloat(u"#,##0.00"_s, valor));
}

TVorbDMLctoFisEntCompl::CalculoAntecipacaoBA TVorbFMCalculoAntecipacaoBA::Calculo() const {
    return {valor(Base), valor(Aliquota), valor(Credito), valor(Recolher)};
}

bool TVorbFMCalculoAntecipacaoBA::eventFilter(QObject* objeto, QEvent* evento) {
    // Entering the gross value or the value to pay fills it from the fields above it.
    if (evento->type() == QEvent::FocusIn) {
        auto* edicao = qobject_cast<QLineEdit*>(objeto);
        const TVorbDMLctoFisEntCompl::CalculoAntecipacaoBA calculo = Calculo();
        if (edicao == &Parametro(Bruto)) mostrar(Bruto, calculo.ValorBruto());
        if (edicao == &Parametro(Recolher))
            mostrar(Recolher, std::max(0.0, Nutil::RoundValor(valor(Bruto) - valor(Credito), 2)));
        if (edicao == &Parametro(Bruto) || edicao == &Parametro(Recolher))
            QTimer::singleShot(0, edicao, [edicao] { edicao->selectAll(); });
    }
    return QDialog::eventFilter(objeto, evento);
}

namespace vorb::entry_complementary_screen {

void Preparar(TVorbDMLctoFisEntCompl& complementares, TnFrmCad& tela) {
    vorb::complementary_screen::Preparar(complementares, tela);
    TVorbDMLctoFisEntCompl::TelasBotoes telas;
    telas.calcularAntecipacaoBA = [&tela](TVorbDMLctoFisEntCompl::CalculoAntecipacaoBA& calculo) {
        TVorbFMCalculoAntecipacaoBA dialogo(calculo, &tela);
        if (dialogo.exec() != QDialog::Accepted) return false;
        calculo = dialogo.Calculo();
        return true;
    };
    telas.escolherComplementoCredito = [&tela](const QStringList& textos, QString& escolhido) {
        return Nutilform::EscolherDaLista(u"Tabela - Complememto de Crédito"_s, textos, 550, 310, &tela,
                                          escolhido);
    };
    complementares.SetTelasBotoes(std::move(telas));
}

void Soltar(TVorbDMLctoFisEntCompl& complementares) {
    vorb::complementary_screen::Soltar(complementares);
    complementares.SetTelasBotoes({});
}

}  // namespace vorb::entry_complementary_screen
