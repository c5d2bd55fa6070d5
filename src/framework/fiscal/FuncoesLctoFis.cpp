#include "framework/fiscal/FuncoesLctoFis.h"

#include "framework/app/Ndialogs.h"
#include "framework/core/DateText.h"
#include "framework/core/Rounding.h"
#include "framework/data/Selecao.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/dataset/TnField.h"
#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

namespace TVorbFuncoes {

QString PegarChaveOrigem(const QString& origem, qint64 chave) {
    return origem + u"%1"_s.arg(chave, 10, 10, QLatin1Char('0'));
}

namespace {
// The models of the SPED and SINTEGRA files and their SINTEGRA document types. The first model
// of a type is the one a type gives back; letter variants (1B avulsa, 8B avulso, 3A/3B entry
// notes) share their base type, and the ECF coupons (2D, 2E, 60) are SINTEGRA's type 60.
struct ModeloSintegra {
    const char* modelo;
    int tipo;
};
constexpr ModeloSintegra modelosSintegra[] = {
    {"1", 1},   {"1A", 1},  {"1B", 1},  {"2", 2},   {"2D", 60}, {"2E", 60}, {"60", 60}, {"3", 3},
    {"3A", 3},  {"3B", 3},  {"4", 4},   {"6", 6},   {"7", 7},   {"8", 8},   {"8B", 8},  {"9", 9},
    {"10", 10}, {"11", 11}, {"13", 13}, {"14", 14}, {"15", 15}, {"16", 16}, {"17", 17}, {"18", 18},
    {"20", 20}, {"21", 21}, {"22", 22}, {"23", 23}, {"24", 24}, {"25", 25}, {"26", 26}, {"27", 27},
    {"28", 28}, {"29", 29}, {"55", 55}, {"57", 57}, {"59", 59}, {"62", 62}, {"63", 63}, {"65", 65},
    {"66", 66}, {"67", 67}, {"99", 99},
};

// "01" and "1", "1b" and "1B" name the same model.
QString normalizarModelo(const QString& modelo) {
    QString texto = modelo.trimmed().toUpper();
    while (texto.size() > 1 && texto.startsWith(u'0')) texto.remove(0, 1);
    return texto;
}
}  // namespace

QString PegarSintegraEquiModelo(const QString& modelo) {
    const QString procurado = normalizarModelo(modelo);
    for (const ModeloSintegra& m : modelosSintegra)
        if (procurado == QLatin1String(m.modelo)) return QString::number(m.tipo);
    return {};
}

QString PegarModeloEquiSintegra(int tipoDctoSintegra) {
    for (const ModeloSintegra& m : modelosSintegra)
        if (m.tipo == tipoDctoSintegra) return QLatin1String(m.modelo);
    return {};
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

bool EhCFOPDevolucaoComprasVendas(int codigoCFOP) {
    int codigo = codigoCFOP;
    while (codigo >= 10000) codigo /= 10;
    if (codigo < 1000) return false;
    const int grupo = codigo / 1000;
    if (grupo == 4 || grupo > 7) return false;
    // The returns of the official table, the same in every group (entries 1 to 3, exits 5 to 7).
    static const QList<int> devolucoes = {201, 202, 203, 204, 208, 209, 210, 211, 410, 411, 412,
                                          413, 503, 504, 553, 556, 660, 661, 662, 918, 919};
    return devolucoes.contains(codigo % 1000);
}

QString FormatarCFOP(const QVariant& cfop) {
    QString digitos;
    for (const QChar c : cfop.toString())
        if (c.isDigit()) digitos += c;
    if (digitos.size() <= 1) return digitos;
    QString texto = digitos.left(1) + u'.' + digitos.mid(1, 3);
    if (digitos.size() > 4) texto += u'.' + digitos.mid(4);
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
        for (const QString& coluna : {u"CODIGOEMPRESA"_s, campoChave, u"DATALCTOFIS"_s, u"CODIGOESTAB"_s})
            temTodas = temTodas && tabela.procurarColuna(coluna) != nullptr;
        if (temTodas) nomes << tabela.nome();
    }
    return nomes;
}
}  // namespace

QStringList GetListaTabelasDependentesEntrada() {
    return tabelasDependentes(u"LCTOFISENT"_s, u"CHAVELCTOFISENT"_s);
}

QStringList GetListaTabelasDependentesSaida() {
    return tabelasDependentes(u"LCTOFISSAI"_s, u"CHAVELCTOFISSAI"_s);
}

QString GetVersaoNFE(const QDate& data) {
    if (!data.isValid()) return {};
    return data >= QDate(2018, 8, 2) ? u"4.00"_s : u"3.10"_s;
}

namespace {
// A bound of the selected period: the selection's parameter, else the program variable that
// processes and reports set; null when neither holds a date.
QDate limitePeriodo(const QString& parametro) {
    if (const TnParamSelecao* param = nDMSelecao().GetParams().FindParam(parametro);
        param && !param->IsNull())
        return param->AsDate();
    return VariaveisExternas().Data(QLatin1Char('g') + parametro);
}
}  // namespace

bool VerificarPeriodoSelecionado(const QDate& data) {
    // The start makes the selection; a period without an end runs on.
    const QDate inicio = limitePeriodo(u"DataLctoFis_MAIORIGUAL"_s);
    const QDate fim = limitePeriodo(u"DataLctoFis_MENORIGUAL"_s);
    if (!data.isValid() || !inicio.isValid() || (data >= inicio && (!fim.isValid() || data <= fim)))
        return true;
    const QString periodo = fim.isValid() ? u"O mesmo compreende de %1 a %2."_s.arg(Nutil::DateToStr(inicio),
                                                                                    Nutil::DateToStr(fim))
                                          : u"O mesmo começa em %1."_s.arg(Nutil::DateToStr(inicio));
    Ndialogs::nMessageDlg(
        u"A data %1 está fora do período selecionado, para selecionar novo "
        "período pressione F8!\r\n"_s.arg(Nutil::DateToStr(data)) +
            periodo,
        Ndialogs::TipoDialogo::Aviso, {Ndialogs::BotaoOk});
    return false;
}

}  // namespace Vorbsfuncoes_u
