#include "framework/fiscal/ControleApuracao.h"

#include <QString>
#include <QStringList>

#include "framework/db/Esquema.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"

namespace {

const QString tabela = QStringLiteral("PERIODOAPURADOFIS");

// Without the assessments' table (a program that links no assessment) nothing is assessed.
bool temTabela() {
    return EsquemaRegistrado().definicao(tabela).has_value();
}

bool existe(int empresa, int estab, int tipoImposto, const QStringList& condicoesData) {
    if (!temTabela()) return false;
    QStringList condicao{
        Nutil::ValorParaSQL(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("="), empresa),
        Nutil::ValorParaSQL(QStringLiteral("CODIGOESTAB"), QStringLiteral("="), estab),
        Nutil::ValorParaSQL(QStringLiteral("TIPOIMPOSTO"), QStringLiteral("="), tipoImposto)};
    condicao << condicoesData;
    return TnDMSQLDataSet::PegarTemRegistro(tabela, QStringLiteral("TIPOIMPOSTO"),
                                            condicao.join(QStringLiteral(" and ")));
}

QString dataComparada(const char* coluna, const char* operador, const QDate& data) {
    return Nutil::ValorParaSQL(QString::fromLatin1(coluna), QString::fromLatin1(operador), data,
                               Nutil::SqlLiteralKind::Date);
}

}  // namespace

bool TVorbDMControleApuracao::ProcurarApuracao(int empresa, int estab, int tipoImposto, const QDate& data,
                                               bool noPeriodo) const {
    if (!data.isValid()) return false;
    QStringList condicoes{dataComparada("DATAFINAL", ">=", data)};
    if (noPeriodo) condicoes << dataComparada("DATAINICIAL", "<=", data);
    return existe(empresa, estab, tipoImposto, condicoes);
}

bool TVorbDMControleApuracao::TemAlgumaApuracao(int empresa, int estab, int tipoImposto) const {
    return existe(empresa, estab, tipoImposto, {});
}

TVorbDMControleApuracao& ControleApuracao() {
    static TVorbDMControleApuracao controle;
    return controle;
}

namespace Vorbsfuncoes_u {

bool ExisteApuracaoPeriodo(int empresa, int estab, int tipoImposto, const QDate& data,
                           const QDate& dataFinal) {
    if (!data.isValid()) return false;
    const QDate fim = dataFinal.isValid() ? dataFinal : data;
    return existe(empresa, estab, tipoImposto,
                  {dataComparada("DATAINICIAL", "<=", fim), dataComparada("DATAFINAL", ">=", data)});
}

}  // namespace Vorbsfuncoes_u
