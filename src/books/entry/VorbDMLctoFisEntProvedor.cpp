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

using namespace Qt::StringLiterals;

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
        {u"DUPLICATAENT"_s, u"DuplicataEnt"_s},
        {u"DUPLICATAENTPARCELA"_s, u"DuplicataEntParcela"_s},
        {u"DUPLICATAENTPGTO"_s, u"DuplicataEntPgto"_s}};
    return tabelas;
}

void atualizarModulos(const QString& assunto, const QString& condicao) {
    Nutildb::AtualizarDMRecord(u"TVorbDM"_s + assunto, QString(), condicao);
    Nutildb::AtualizarDMRecord(u"TVorbDC"_s + assunto, QString(), condicao);
}

QString condicaoDocumento(const QVariant& empresa, const QVariant& chave) {
    return CondicaoDocumentoLctoFis(u"CHAVELCTOFISENT"_s, empresa, chave);
}

}  // namespace

void TVorbDMLctoFisEnt::AtualizarDependentesGravacao(TnDelta& deltaDS, TUpdateKind updateKind) {
    const QVariant empresa = PegarValorDelta(deltaDS, u"CODIGOEMPRESA");
    const QVariant chave = PegarValorDelta(deltaDS, u"CHAVELCTOFISENT");
    const QVariant pessoa = PegarValorDelta(deltaDS, u"CODIGOPESSOA");
    if (updateKind == ukDelete) {
        // The rows are gone from the database already (cascades and the deletion checks).
        const QString filtro = u"CODIGOEMPRESA = "_s + Nutil::ValorParaFiltro(empresa) +
                               u" and CHAVELCTOFISENT = "_s + Nutil::ValorParaFiltro(chave);
        Nutildb::ExcluirDMRecord(u"TVorbDMLctoFisEntCFOP"_s, NomeComponente(), filtro);
        for (const QString& modulo : modulosDoDocumento())
            Nutildb::ExcluirDMRecord(modulo, QString(), filtro);
        for (const qint64 duplicata : FChavesDuplicataExcluida) {
            const QString condicao = u"CODIGOEMPRESA = "_s + Nutil::ValorParaSQL(empresa) +
                                     u" and CODIGOPESSOA = "_s + Nutil::ValorParaSQL(pessoa) +
                                     u" and CHAVEDUPLICATAENT = "_s + Nutil::ValorParaSQL(duplicata);
            for (const auto& [tabela, assunto] : tabelasDuplicata()) {
                Nutildb::ExcluirDMRecord(u"TVorbDM"_s + assunto, QString(), condicao);
                Nutildb::ExcluirDMRecord(u"TVorbDC"_s + assunto, QString(), condicao);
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
            u"DATALCTOFIS = "_s +
            Nutil::ValorParaSQL(PegarValorDelta(deltaDS, u"DATALCTOFIS"), Nutil::SqlLiteralKind::Date) +
            u", CODIGOESTAB = "_s + Nutil::ValorParaSQL(PegarValorDelta(deltaDS, u"CODIGOESTAB"));
        AtualizarTabelasDependentes(Vorbsfuncoes_u::GetListaTabelasDependentesEntrada(), set, condicao);
        for (const qint64 duplicata : ChavesDuplicata(empresa, chave)) {
            const QString condicaoDuplicata = u"CODIGOEMPRESA = "_s + Nutil::ValorParaSQL(empresa) +
                                              u" and CODIGOPESSOA = "_s + Nutil::ValorParaSQL(pessoa) +
                                              u" and CHAVEDUPLICATAENT = "_s + Nutil::ValorParaSQL(duplicata);
            for (const auto& [tabela, assunto] : tabelasDuplicata())
                if (AtualizarTabelaDependente(tabela, set, condicaoDuplicata))
                    atualizarModulos(assunto, condicaoDuplicata);
        }
    }
    if (deltaDS.FieldByName(u"CODIGOPESSOA").Changed()) {
        const QString set = u"CODIGOPESSOA = "_s + Nutil::ValorParaSQL(pessoa);
        for (const qint64 duplicata : ChavesDuplicata(empresa, chave)) {
            const QString condicaoDuplicata =
                condicao + u" and CHAVEDUPLICATAENT = "_s + Nutil::ValorParaSQL(duplicata);
            if (AtualizarTabelaDependente(u"DUPLICATAENT"_s, set, condicaoDuplicata))
                atualizarModulos(u"DuplicataEnt"_s, condicaoDuplicata);
        }
    }
    if (!ManutencaoTela() && !Importacao()) AtualizarLctoFisEntRetido(deltaDS);
}

// The SPED tables move only for a company that keeps the EFD ICMS/IPI; the grid maintenance
// editor moves every table but the CFOP lines, which it writes itself.
void TVorbDMLctoFisEnt::AtualizarTabelasDependentes(const QStringList& tabelas, const QString& set,
                                                    const QString& condicao) {
    TVorbDMLctoFisLivro::AtualizarTabelasDependentes(
        tabelas, set, condicao, tabelasForaDaMudanca(),
        [](const QString& tabela) { return tabela.compare(u"LCTOFISENTCFOP"_s, Qt::CaseInsensitive) != 0; });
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
    const QString condicao =
        u" CODIGOEMPRESA = "_s + Nutil::ValorParaSQL(cds.FieldByName(u"CODIGOEMPRESA").Value()) +
        u" and CHAVELCTOFISENT = "_s + Nutil::ValorParaSQL(cds.FieldByName(u"CHAVELCTOFISENT").Value());
    const int cfopGravado =
        TnDMSQLDataSet::PegarValorCampo(u"LCTOFISENTRETIDO"_s, u"CODIGOCFOP"_s, condicao).toInt();
    const bool mudouCFOP = cfopGravado != 0 && cfopGravado != cfop;
    bool mudouCabecalho = false;
    for (const char* campo : {"CODIGOESTAB", "DATALCTOFIS", "CODIGOPESSOA", "NUMERONF", "ESPECIENF",
                              "SERIENF", "DATAEMISSAO", "VALORCONTABIL"})
        mudouCabecalho = mudouCabecalho || deltaDS.FieldByName(QLatin1String(campo)).Changed();
    if (!mudouCabecalho && !FManutencao && !mudouCFOP) return;
    using Nutil::SqlLiteralKind;
    const auto valorDelta = [&deltaDS](const char* campo, SqlLiteralKind tipo) {
        return QLatin1String(campo) + u" = "_s +
               Nutil::ValorParaSQL(PegarValorDelta(deltaDS, QLatin1String(campo)), tipo);
    };
    const QStringList set = {valorDelta("CODIGOPESSOA", SqlLiteralKind::Integer),
                             valorDelta("CODIGOESTAB", SqlLiteralKind::Integer),
                             valorDelta("NUMERONF", SqlLiteralKind::Integer),
                             valorDelta("ESPECIENF", SqlLiteralKind::Text),
                             valorDelta("SERIENF", SqlLiteralKind::Text),
                             valorDelta("DATALCTOFIS", SqlLiteralKind::Date),
                             valorDelta("DATAEMISSAO", SqlLiteralKind::Date),
                             u"VALORCONTABIL = "_s + Nutil::ValorParaSQL(valor),
                             u"CODIGOCFOP = "_s + Nutil::ValorParaSQL(cfop)};
    if (AtualizarTabelaDependente(u"LCTOFISENTRETIDO"_s, set.join(u", "_s), condicao))
        Nutildb::AtualizarDMRecord(u"TVorbDMLctoFisEntRetido"_s, QString(), condicao);
}
