#include "books/entry/VorbDMLctoFisEnt.h"
#include "books/entry/VorbDMLctoFisImposto.h"
#include "framework/core/Errors.h"
#include "framework/data/Nutildb_dm.h"
#include "framework/data/Nutilform.h"
#include "framework/dataset/Delta.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/fiscal/FuncoesLctoFis.h"
#include "framework/process/TnDMPowerParam.h"

namespace {
// Rows that keep their own date and establishment (other documents' references, payments,
// audit marks, centre-of-cost splits) or that the book itself writes (its CFOP lines).
const QStringList& tabelasForaDaMudanca() {
    static const QStringList nomes = {"LCTOFISSAIEXPENT",
                                      "LCTOFISSAISPEDC113",
                                      "LCTOFISSAIPRODUTOSPEDC176",
                                      "LCTOFISENTCCUSTO",
                                      "LCTOFISENTRETIF",
                                      "PATBEM",
                                      "AUDITORLCTOFISENTPISCOFINS",
                                      "AUDITORLCTOFISENTPRODUTO",
                                      "AUDITORLCTOFISENTSUBSTRIBUT",
                                      "LCTOFISENTVALORISS",
                                      "OUTRAEMPPGTO",
                                      "ICMSMTLCTOFISENTCOMPLLCTOCTB",
                                      "LCTOFISENTCCUSTOTABCTB",
                                      "LCTOFISENTCOMPLCALC",
                                      "TOTALICMSRSREG1923ENT",
                                      "LCTOFISENTPRODUTOMOTIVO",
                                      "LCTOFISENTGNRE",
                                      "LCTOFISENTFUNRURALAQUISICAO",
                                      "LCTOFISENTFUNRURALPROCJUD",
                                      "LCTOFISENTRETIDOPROCJUDADM",
                                      "CONTROLEDARESTSSP",
                                      "CFGPROGOCADINVEST",
                                      "DUPLICATAENT",
                                      "LCTOFISENTCFOP",
                                      "LCTOFISSAIECREDACDEVOLUCAO",
                                      "LCTOFISENTEVENTOORIGINAL",
                                      "LCTOFISENTORIGINALREF",
                                      "LCTOFISENTPGTOORIGINAL"};
    return nomes;
}

// What a cancelled document keeps: its CFOP lines, fixed assets, references and audit marks.
const QStringList& tabelasMantidasNoCancelamento() {
    static const QStringList nomes = {"PATBEM",
                                      "LCTOFISENTCFOP",
                                      "LCTOFISSAISPEDC113",
                                      "CFGPROGOCADINVEST",
                                      "AUDITORLCTOFISENTPISCOFINS",
                                      "AUDITORLCTOFISENTPRODUTO",
                                      "AUDITORLCTOFISENTSUBSTRIBUT"};
    return nomes;
}

// The open modules a deleted document's rows leave (the CFOP lines record is the book's own).
const QStringList& modulosDoDocumento() {
    static const QStringList nomes = {
        "TVorbDMLctoFisEntCompl",      "TVorbDCLctoFisEntCompl",          "TVorbDMLctoFisEntPISCOFINS",
        "TVorbDCLctoFisEntPISCOFINS",  "TVorbDMLctoFisEntProduto",        "TVorbDCLctoFisEntProduto",
        "TVorbDMLctoFisEntSubTribut",  "TVorbDCLctoFisEntSubTribut",      "TVorbDMLctoFisEntCFOPICMSMG",
        "TVorbDCLctoFisEntCFOPICMSMG", "TVorbDMLctoFisEntCFOPICMSSP",     "TVorbDMLctoFisEntConFrete",
        "TVorbDCLctoFisEntConFrete",   "TVorbDMLctoFisEntProdutoICMSMono"};
    return nomes;
}

// The duplicata tables, each with the subject of its DM and DC modules.
const QList<std::pair<QString, QString>>& tabelasDuplicata() {
    static const QList<std::pair<QString, QString>> tabelas = {
        {QStringLiteral("DUPLICATAENT"), QStringLiteral("DuplicataEnt")},
        {QStringLiteral("DUPLICATAENTPARCELA"), QStringLiteral("DuplicataEntParcela")},
        {QStringLiteral("DUPLICATAENTPGTO"), QStringLiteral("DuplicataEntPgto")}};
    return tabelas;
}

void atualizarModulos(const QString& assunto, const QString& condicao) {
    Nutildb::AtualizarDMRecord(QStringLiteral("TVorbDM") + assunto, QString(), condicao);
    Nutildb::AtualizarDMRecord(QStringLiteral("TVorbDC") + assunto, QString(), condicao);
}

QString condicaoDocumento(const QVariant& empresa, const QVariant& chave) {
    return CondicaoDocumentoLctoFis(QStringLiteral("CHAVELCTOFISENT"), empresa, chave);
}

}  // namespace

void TVorbDMLctoFisEnt::AtualizarDependentesGravacao(TnDelta& deltaDS, TUpdateKind updateKind) {
    const QVariant empresa = PegarValorDelta(deltaDS, u"CODIGOEMPRESA");
    const QVariant chave = PegarValorDelta(deltaDS, u"CHAVELCTOFISENT");
    const QVariant pessoa = PegarValorDelta(deltaDS, u"CODIGOPESSOA");
    if (updateKind == ukDelete) {
        // The rows are gone from the database already (cascades and the deletion checks).
        const QString filtro = QStringLiteral("CODIGOEMPRESA = ") + Nutil::ValorParaFiltro(empresa) +
                               QStringLiteral(" and CHAVELCTOFISENT = ") + Nutil::ValorParaFiltro(chave);
        Nutildb::ExcluirDMRecord(QStringLiteral("TVorbDMLctoFisEntCFOP"), NomeComponente(), filtro);
        for (const QString& modulo : modulosDoDocumento())
            Nutildb::ExcluirDMRecord(modulo, QString(), filtro);
        for (const qint64 duplicata : FChavesDuplicataExcluida) {
            const QString condicao = QStringLiteral("CODIGOEMPRESA = ") + Nutil::ValorParaSQL(empresa) +
                                     QStringLiteral(" and CODIGOPESSOA = ") + Nutil::ValorParaSQL(pessoa) +
                                     QStringLiteral(" and CHAVEDUPLICATAENT = ") +
                                     Nutil::ValorParaSQL(duplicata);
            for (const auto& [tabela, assunto] : tabelasDuplicata()) {
                Nutildb::ExcluirDMRecord(QStringLiteral("TVorbDM") + assunto, QString(), condicao);
                Nutildb::ExcluirDMRecord(QStringLiteral("TVorbDC") + assunto, QString(), condicao);
            }
        }
        FChavesDuplicataExcluida.clear();
        return;
    }
    if (updateKind != ukModify) return;

    if (FNotaCancelada) CancelarRegistrosFilhos(empresa, chave);
    const QString condicao = condicaoDocumento(empresa, chave);
    if (deltaDS.FieldByName(u"DATALCTOFIS").Changed() || deltaDS.FieldByName(u"CODIGOESTAB").Changed()) {
        const QString set =
            QStringLiteral("DATALCTOFIS = ") +
            Nutil::ValorParaSQL(PegarValorDelta(deltaDS, u"DATALCTOFIS"), Nutil::SqlLiteralKind::Date) +
            QStringLiteral(", CODIGOESTAB = ") +
            Nutil::ValorParaSQL(PegarValorDelta(deltaDS, u"CODIGOESTAB"));
        AtualizarTabelasDependentes(Vorbsfuncoes_u::GetListaTabelasDependentesEntrada(), set, condicao);
        for (const qint64 duplicata : ChavesDuplicata(empresa, chave)) {
            const QString condicaoDuplicata =
                QStringLiteral("CODIGOEMPRESA = ") + Nutil::ValorParaSQL(empresa) +
                QStringLiteral(" and CODIGOPESSOA = ") + Nutil::ValorParaSQL(pessoa) +
                QStringLiteral(" and CHAVEDUPLICATAENT = ") + Nutil::ValorParaSQL(duplicata);
            for (const auto& [tabela, assunto] : tabelasDuplicata())
                if (AtualizarTabelaDependente(tabela, set, condicaoDuplicata))
                    atualizarModulos(assunto, condicaoDuplicata);
        }
    }
    if (deltaDS.FieldByName(u"CODIGOPESSOA").Changed()) {
        const QString set = QStringLiteral("CODIGOPESSOA = ") + Nutil::ValorParaSQL(pessoa);
        for (const qint64 duplicata : ChavesDuplicata(empresa, chave)) {
            const QString condicaoDuplicata =
                condicao + QStringLiteral(" and CHAVEDUPLICATAENT = ") + Nutil::ValorParaSQL(duplicata);
            if (AtualizarTabelaDependente(QStringLiteral("DUPLICATAENT"), set, condicaoDuplicata))
                atualizarModulos(QStringLiteral("DuplicataEnt"), condicaoDuplicata);
        }
    }
    if (!ManutencaoTela() && !Importacao()) AtualizarLctoFisEntRetido(deltaDS);
}

// The SPED tables move only for a company that keeps the EFD ICMS/IPI; the grid maintenance
// editor moves every table but the CFOP lines, which it writes itself.
void TVorbDMLctoFisEnt::AtualizarTabelasDependentes(const QStringList& tabelas, const QString& set,
                                                    const QString& condicao) {
    TVorbDMLctoFisLivro::AtualizarTabelasDependentes(
        tabelas, set, condicao, tabelasForaDaMudanca(), [](const QString& tabela) {
            return tabela.compare(QLatin1String("LCTOFISENTCFOP"), Qt::CaseInsensitive) != 0;
        });
}

void TVorbDMLctoFisEnt::CancelarRegistrosFilhos(const QVariant& empresa, const QVariant& chave) {
    TVorbDMLctoFisLivro::CancelarRegistrosFilhos(Vorbsfuncoes_u::GetListaTabelasDependentesEntrada(),
                                                 tabelasMantidasNoCancelamento(), empresa, chave, false);
}

// The withheld-taxes row follows its document's header and the nature that withholds.
void TVorbDMLctoFisEnt::AtualizarLctoFisEntRetido(const TnDelta& deltaDS) {
    // Only a loaded grid tells the withholding nature; without one the row is left as stored.
    if (!TemDMLctoFisImposto()) return;
    int cfop = 0;
    double valor = 0;
    TnClientDataSet& linhas = PegarDMLctoFisImposto().nClientDataSet();
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const int codigo = linhas.FieldByName(u"CodigoCFOP").AsInteger();
        if (!ApuraRetido(codigo)) continue;
        cfop = codigo;
        valor = linhas.FieldByName(u"ValorContabilImposto").AsFloat();
    }
    const TnClientDataSet& cds = nClientDataSet();
    const QString condicao = QStringLiteral(" CODIGOEMPRESA = ") +
                             Nutil::ValorParaSQL(cds.FieldByName(u"CODIGOEMPRESA").Value()) +
                             QStringLiteral(" and CHAVELCTOFISENT = ") +
                             Nutil::ValorParaSQL(cds.FieldByName(u"CHAVELCTOFISENT").Value());
    const int cfopGravado = TnDMSQLDataSet::PegarValorCampo(QStringLiteral("LCTOFISENTRETIDO"),
                                                            QStringLiteral("CODIGOCFOP"), condicao)
                                .toInt();
    const bool mudouCFOP = cfopGravado != 0 && cfopGravado != cfop;
    bool mudouCabecalho = false;
    for (const char* campo : {"CODIGOESTAB", "DATALCTOFIS", "CODIGOPESSOA", "NUMERONF", "ESPECIENF",
                              "SERIENF", "DATAEMISSAO", "VALORCONTABIL"})
        mudouCabecalho = mudouCabecalho || deltaDS.FieldByName(QLatin1String(campo)).Changed();
    if (!mudouCabecalho && !FManutencao && !mudouCFOP) return;
    using Nutil::SqlLiteralKind;
    const auto valorDelta = [&deltaDS](const char* campo, SqlLiteralKind tipo) {
        return QLatin1String(campo) + QStringLiteral(" = ") +
               Nutil::ValorParaSQL(PegarValorDelta(deltaDS, QLatin1String(campo)), tipo);
    };
    const QStringList set = {valorDelta("CODIGOPESSOA", SqlLiteralKind::Integer),
                             valorDelta("CODIGOESTAB", SqlLiteralKind::Integer),
                             valorDelta("NUMERONF", SqlLiteralKind::Integer),
                             valorDelta("ESPECIENF", SqlLiteralKind::Text),
                             valorDelta("SERIENF", SqlLiteralKind::Text),
                             valorDelta("DATALCTOFIS", SqlLiteralKind::Date),
                             valorDelta("DATAEMISSAO", SqlLiteralKind::Date),
                             QStringLiteral("VALORCONTABIL = ") + Nutil::ValorParaSQL(valor),
                             QStringLiteral("CODIGOCFOP = ") + Nutil::ValorParaSQL(cfop)};
    if (AtualizarTabelaDependente(QStringLiteral("LCTOFISENTRETIDO"), set.join(QStringLiteral(", ")),
                                  condicao))
        Nutildb::AtualizarDMRecord(QStringLiteral("TVorbDMLctoFisEntRetido"), QString(), condicao);
}
