#include "framework/process/TnDMPowerParamMenCal.h"

#include <QStringList>

#include "framework/core/NumberText.h"

using namespace Qt::StringLiterals;

namespace {

TnDMPowerParamMenCal::EntradaMemCalculo entrada(TnDMPowerParamMenCal::TipoEntradaMemCalculo tipoEntrada,
                                                int operacao, const QString& item, const QString& texto,
                                                double valor, const QString& coluna) {
    TnDMPowerParamMenCal::EntradaMemCalculo nova;
    nova.tipoEntrada = tipoEntrada;
    nova.operacao = operacao;
    nova.item = item;
    nova.texto = texto;
    nova.valor = valor;
    nova.coluna = coluna;
    return nova;
}

}  // namespace

void TnDMPowerParamMenCal::registrar(EntradaMemCalculo nova) {
    if (usaMemCalculo_) memoria_.push_back(std::move(nova));
}

void TnDMPowerParamMenCal::RegMCSomar(int operacao, const QString& item, const QString& texto, double valor,
                                      const QString& coluna) {
    registrar(entrada(TipoEntradaMemCalculo::Somar, operacao, item, texto, valor, coluna));
}

void TnDMPowerParamMenCal::RegMCSubtrair(int operacao, const QString& item, const QString& texto,
                                         double valor, const QString& coluna) {
    registrar(entrada(TipoEntradaMemCalculo::Subtrair, operacao, item, texto, valor, coluna));
}

void TnDMPowerParamMenCal::RegMCIgual(int operacao, const QString& item, const QString& texto, double valor,
                                      const QString& coluna) {
    registrar(entrada(TipoEntradaMemCalculo::Igual, operacao, item, texto, valor, coluna));
}

void TnDMPowerParamMenCal::RegMCSomar(int operacao, const QString& item, int estab, int cfop,
                                      const QString& formula, double valor, const QString& tipo) {
    EntradaMemCalculo nova =
        entrada(TipoEntradaMemCalculo::Somar, operacao, item, QString(), valor, QString());
    nova.estab = estab;
    nova.cfop = cfop;
    nova.formula = formula;
    nova.tipo = tipo;
    registrar(std::move(nova));
}

QString TnDMPowerParamMenCal::TextoMemCalculo() const {
    QStringList linhas;
    for (const EntradaMemCalculo& e : memoria_) {
        const QChar sinal = e.tipoEntrada == TipoEntradaMemCalculo::Somar      ? QLatin1Char('+')
                            : e.tipoEntrada == TipoEntradaMemCalculo::Subtrair ? QLatin1Char('-')
                                                                               : QLatin1Char('=');
        QString linha = u"%1 %2: %3 %4"_s.arg(e.operacao)
                            .arg(e.item)
                            .arg(sinal)
                            .arg(Nutil::FormatFloat(u"#,##0.00"_s, e.valor));
        if (e.estab != 0 || e.cfop != 0 || !e.formula.isEmpty()) {
            linha += u" Estab %1 CFOP %2 %3"_s.arg(e.estab).arg(e.cfop).arg(e.formula);
            if (!e.tipo.isEmpty()) linha += u" (%1)"_s.arg(e.tipo);
        }
        if (!e.texto.isEmpty()) linha += u' ' + e.texto;
        if (!e.coluna.isEmpty()) linha += u" [%1]"_s.arg(e.coluna);
        linhas << linha;
    }
    return linhas.join(u'\n');
}
