#include "framework/fiscal/ControleApuracao.h"

#include <QString>
#include <QStringList>

#include "framework/db/Esquema.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace Qt::StringLiterals;

namespace {

const QString tabela = u"PERIODOAPURADOFIS"_s;

// Without the assessments' table (a program that links no assessment) nothing is assessed.
bool temTabela() {
    return EsquemaRegistrado().definicao(tabela).has_value();
}

bool existe(int empresa, int estab, int tipoImposto, const QStringList& condicoesData) {
    if (!temTabela()) return false;
    QStringList condicao{Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, empresa),
                         Nutil::ValorParaSQL(u"CODIGOESTAB"_s, u"="_s, estab),
                         Nutil::ValorParaSQL(u"TIPOIMPOSTO"_s, u"="_s, tipoImposto)};
    condicao << condicoesData;
    return TnDMSQLDataSet::PegarTemRegistro(tabela, u"TIPOIMPOSTO"_s, condicao.join(u" and "_s));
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
