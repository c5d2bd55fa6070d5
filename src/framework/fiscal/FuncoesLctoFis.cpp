#include "framework/fiscal/FuncoesLctoFis.h"

#include "framework/core/Rounding.h"
#include "framework/data/TnField.h"
#include "framework/db/Esquema.h"

namespace TVorbFuncoes {

QString PegarChaveOrigem(const QString& origem, qint64 chave) {
    return origem + QStringLiteral("%1").arg(chave, 10, 10, QLatin1Char('0'));
}

}  // namespace TVorbFuncoes

namespace Vorbsconsts {

namespace {
QList<int> faixa(int primeiro, int ultimo) {
    QList<int> codigos;
    for (int codigo = primeiro; codigo <= ultimo; ++codigo) codigos << codigo;
    return codigos;
}
}  // namespace

const QList<int>& LstCFOPTransporteEnt() {
    static const QList<int> lista = faixa(1351, 1356) + QList<int>{1360} + faixa(2351, 2356) +
                                    QList<int>{2360} + faixa(3351, 3356) +
                                    QList<int>{1206, 2206, 1931, 1932, 2931, 2932};
    return lista;
}

const QList<int>& LstCFOPTransporteSai() {
    static const QList<int> lista = faixa(5351, 5357) + QList<int>{5359, 5360} + faixa(6351, 6357) +
                                    QList<int>{6359, 6360, 7358, 5932, 6932};
    return lista;
}

const QList<int>& LstCFOPEnergiaEletrica() {
    static const QList<int> lista = faixa(5251, 5258) + faixa(6251, 6258) + QList<int>{7251};
    return lista;
}

const QList<int>& LstCFOPComunicacao() {
    static const QList<int> lista = faixa(5301, 5307) + faixa(6301, 6307) + QList<int>{7301, 1301, 2301};
    return lista;
}

}  // namespace Vorbsconsts

namespace Vorbsfuncoes_u {

QString FormatarCFOP(const QVariant& cfop) {
    QString digitos;
    for (const QChar c : cfop.toString())
        if (c.isDigit()) digitos += c;
    if (digitos.size() <= 1) return digitos;
    QString texto = digitos.left(1) + QLatin1Char('.') + digitos.mid(1, 3);
    if (digitos.size() > 4) texto += QLatin1Char('.') + digitos.mid(4);
    return texto;
}

void CalcularValorImposto(const TnField& base, const TnField& aliquota, TnField& valor) {
    valor.SetAsFloat(Nutil::RoundValor(base.AsFloat() * aliquota.AsFloat() / 100, 2));
}

namespace {
QStringList tabelasDependentes(const QString& tabelaDocumento, const QString& campoChave) {
    QStringList nomes;
    for (const DefinicaoTabela& tabela : EsquemaRegistrado().tabelas()) {
        if (tabela.nome().compare(tabelaDocumento, Qt::CaseInsensitive) == 0) continue;
        bool temTodas = true;
        for (const QString& coluna : {QStringLiteral("CODIGOEMPRESA"), campoChave,
                                      QStringLiteral("DATALCTOFIS"), QStringLiteral("CODIGOESTAB")})
            temTodas = temTodas && tabela.procurarColuna(coluna) != nullptr;
        if (temTodas) nomes << tabela.nome();
    }
    return nomes;
}
}  // namespace

QStringList GetListaTabelasDependentesEntrada() {
    return tabelasDependentes(QStringLiteral("LCTOFISENT"), QStringLiteral("CHAVELCTOFISENT"));
}

QStringList GetListaTabelasDependentesSaida() {
    return tabelasDependentes(QStringLiteral("LCTOFISSAI"), QStringLiteral("CHAVELCTOFISSAI"));
}

}  // namespace Vorbsfuncoes_u
