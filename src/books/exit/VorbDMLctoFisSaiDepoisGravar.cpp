// After an exit document is stored: its tax lines replace the stored ones, and the run works out
// from the lines' CFOPs, the model, the establishment's state and the tax options which detail
// records the document asks for (the desktop list, and the web edition's list of screens).

#include "books/entry/VorbDMLctoFisImposto.h"
#include "books/exit/VorbDMLctoFisSai.h"
#include "framework/app/Ndialogs.h"
#include "framework/core/Errors.h"
#include "framework/core/RunMode.h"
#include "framework/core/TnConfig.h"
#include "framework/data/Nutilform.h"
#include "framework/db/Esquema.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/fiscal/ControleICMSMG.h"
#include "framework/fiscal/ControleICMSPR.h"
#include "framework/fiscal/ControleICMSRS.h"
#include "framework/fiscal/ControleICMSSP.h"
#include "framework/fiscal/ControleSPEDFis.h"
#include "framework/fiscal/DigitacaoCFOP.h"

using namespace Qt::StringLiterals;

// What the tax lines of one stored document ask for; once set, an indicator stays set.
struct TVorbDMLctoFisSai::Indicadores {
    bool complemento = false;
    bool pisCofinsOutros = false;
    bool subTribut = false;
    bool difal = false;
    bool funrural = false;
    bool inssRecebimento = false;
    bool icmsMonofasico = false;
    bool retido = false;
    bool detalheItem = false;
    bool detalheDuplicata = false;
    bool dmed = false;
    bool dimob = false;
    bool exportacao = false;
    bool transfCredito = false;
    bool vendaAtivo = false;
    bool devolucaoAtivo = false;
    bool devolucaoC113 = false;
    bool detalheMG = false;
    QString estado;
    int cfopDocumento = 0;
    bool insercao = false;
};

namespace {
bool modeloEntre(const QString& modelo, std::initializer_list<const char*> modelos) {
    for (const char* m : modelos)
        if (modelo.compare(QLatin1String(m), Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool cfopEntre(const QString& cfop, std::initializer_list<const char*> lista) {
    for (const char* c : lista)
        if (cfop.left(4) == QLatin1String(c)) return true;
    return false;
}

// The return notes that SPED register C113 references.
bool ehDevolucaoC113(const QString& cfop) {
    return cfop.size() >= 4 && cfop.mid(1, 1) == u"2"_s &&
           QStringList{"01", "02", "03", "04", "10", "11"}.contains(cfop.mid(2, 2));
}
}  // namespace

void TVorbDMLctoFisSai::AoGravarLinhaImposto(TVorbDMLctoFisImposto& linha) {
    // The document's fields follow the lines' CFOPs (IPI, transport, energy, services).
    if (FManutencao || linha.ManutencaoCFOP()) return;
    ChecarConfigurarCampo(nClientDataSet());
}

void TVorbDMLctoFisSai::AvaliarLinhaImposto(Indicadores& ind, int codigoCFOP, int tipoImposto) {
    const int empresa = CodigoEmpresaDocumento();
    const int estab = CodigoEstabDocumento();
    TVorbDMDigitacaoCFOP& cfg = GetDigitacaoCFOP();
    const auto chave = [&](const char* nome) {
        return cfg.AsBoolean(empresa, estab, codigoCFOP, QLatin1String(nome));
    };
    const auto marcar = [](bool& indicador, const std::function<bool()>& regra) {
        if (!indicador) indicador = regra();
    };
    marcar(ind.complemento, [&] { return chave("ApuraCOMPL"); });
    marcar(ind.pisCofinsOutros, [&] { return chave("ApuraPISCOFINSOUTROS"); });
    marcar(ind.subTribut, [&] { return chave("ApuraSUBTRIBUT"); });
    marcar(ind.difal, [&] { return chave("DetalharDIFALFCP"); });
    marcar(ind.funrural, [&] { return chave("ApuraFUNRURAL"); });
    marcar(ind.inssRecebimento, [&] { return chave("APURAINSSRet"); });
    marcar(ind.icmsMonofasico, [&] { return chave("ApuraIcmsMonofasico"); });
    marcar(ind.retido, [&] {
        for (const char* nome :
             {"APURAINSSRet", "APURAISSQNRet", "APURAIRRFRet", "APURAIRPJRet", "APURAPISCOFINSCSLLRet"})
            if (chave(nome)) return true;
        return false;
    });
    marcar(ind.detalheItem, [&] { return chave("DetalharItemNF"); });
    marcar(ind.detalheDuplicata, [&] { return chave("DetalharDuplicata"); });
    const bool servico = tipoImposto == 2 || tipoImposto == 3;
    marcar(ind.dmed, [&] { return servico && chave("DetalharDMED"); });
    marcar(ind.dimob, [&] { return servico && chave("DetalharDIMOB"); });
    const QString cfop = QString::number(codigoCFOP);
    marcar(ind.exportacao, [&] { return cfop.startsWith(u'7'); });
    marcar(ind.transfCredito, [&] { return cfop.mid(1, 3) == u"601"_s || cfop.mid(1, 3) == u"602"_s; });
    marcar(ind.vendaAtivo, [&] { return cfopEntre(cfop, {"5551", "6551", "7551"}); });
    marcar(ind.devolucaoAtivo, [&] {
        return cfopEntre(cfop, {"5412", "5553", "5555", "6412", "6553", "6555"});
    });
    marcar(ind.devolucaoC113, [&] { return ehDevolucaoC113(cfop); });
}

void TVorbDMLctoFisSai::DepoisGravar(TnClientDataSet& dataSet, bool insercao) {
    const bool web = Nutil::EhHttpExe();
    if (!web && !(Visual() && !Importacao() && FDMLctoFisImposto && !ManutencaoTela())) return;
    const int empresa = dataSet.FieldByName(u"CODIGOEMPRESA").AsInteger();
    const int estab = dataSet.FieldByName(u"CODIGOESTAB").AsInteger();
    const QDate data = dataSet.FieldByName(u"DATALCTOFIS").AsDate();
    const QDate fimMes = data.isValid() ? QDate(data.year(), data.month(), data.daysInMonth()) : data;
    Indicadores ind;
    ind.insercao = insercao;
    ind.estado = EdFindValueDataSetLookup(u"CODIGOESTAB"_s, u"SIGLAESTADO"_s).toString();
    ControleICMSMG().SetCodigoEmpresa(empresa);
    ControleICMSMG().SetCodigoEstab(estab);
    ControleICMSMG().SetDataFinal(fimMes);
    ControleICMSRS().SetCodigoEmpresa(empresa);
    ControleICMSRS().SetCodigoEstab(estab);
    ControleICMSRS().SetDataOpcao(fimMes);
    const bool usabilidade =
        web && TnConfig::GetHabilitarUsabilidadeLancamentos() && dataSet.FindField(u"SEQUENCIALCFOP");

    if (!usabilidade) {
        TVorbDMLctoFisImposto& grade = PegarDMLctoFisImposto();
        TnClientDataSet& linhas = grade.nClientDataSet();
        const bool mg = ind.estado == u"MG"_s && ControleICMSMG().EhOptanteICMSMG() &&
                        ControleICMSMG().GetDetalhaOutrosImpostos();
        for (linhas.First(); !linhas.Eof(); linhas.Next()) {
            ind.cfopDocumento = linhas.FieldByName(u"CodigoCFOP").AsInteger();
            AvaliarLinhaImposto(ind, ind.cfopDocumento, linhas.FieldByName(u"TipoImposto").AsInteger());
            if (!ind.detalheMG)
                ind.detalheMG = mg && (linhas.FieldByName(u"IsentasImposto").AsFloat() != 0 ||
                                       linhas.FieldByName(u"OutrasImposto").AsFloat() != 0);
        }
        try {
            GravarLctoFisCFOP();
        } catch (const EnField&) {
            throw;
        } catch (const EnError&) {
            // The user corrects the lines and stores the document again.
            if (!web && PegarDMLctoFisCFOP()) {
                grade.EdFocusedField(u"CodigoCFOP"_s);
                dataSet.Edit();
            }
            throw;
        }
    }
    if (web && (!usabilidade || Importacao())) return;
    MontarDetalhesDocumento(ind, dataSet, web);
}

// The detail records, in the order the document's screens open them, and the web list.
void TVorbDMLctoFisSai::MontarDetalhesDocumento(const Indicadores& f, const TnClientDataSet& doc, bool web) {
    const QString modelo = doc.FieldByName(u"CDMODELO").AsString();
    const QDate data = doc.FieldByName(u"DATALCTOFIS").AsDate();
    const int empresa = doc.FieldByName(u"CODIGOEMPRESA").AsInteger();
    const int estab = doc.FieldByName(u"CODIGOESTAB").AsInteger();
    const bool sped = EhOperanteSPED();
    const bool cancelada = doc.FieldByName(u"CANCELADA").AsString() != u"0"_s;
    const int tipoSintegra = doc.FieldByName(u"CODIGOTIPODCTOSINTEGRA").AsInteger();
    const QString cfopDoc = QString::number(f.cfopDocumento);
    const int cfop4 = cfopDoc.left(4).toInt();
    const bool cupomPessoa =
        (sped && modeloEntre(modelo, {"02", "2D", "59", "60"})) || (modelo == u"65"_s && f.estado == u"DF"_s);
    const bool conFrete =
        (UsaSINTEGRA() && QList<int>{8, 9, 10, 11, 26, 27, 57, 67}.contains(tipoSintegra)) ||
        modeloEntre(modelo, {"8", "8B", "9", "10", "11", "18", "26", "27", "57", "67"});
    const bool municipioOrigem =
        modeloEntre(modelo, {"7", "13", "14", "15", "16", "18", "8", "8B", "9"}) ||
        (FAnexoRS && QList<int>{5414, 5415, 5904}.contains(cfop4)) ||
        (f.estado == u"SP"_s && modeloEntre(modelo, {"10", "11", "57", "67", "8", "9"}) &&
         ((cfop4 >= 5351 && cfop4 <= 5360) || (cfop4 >= 6351 && cfop4 <= 6360)));
    const bool nfg = f.estado == u"RS"_s && ControleICMSRS().GetGeraNFG() &&
                     modeloEntre(modelo, {"1", "2"}) &&
                     EdFindValueDataSetLookup(u"CodigoPessoa"_s, u"TIPOINSCR"_s).toString() == u"1"_s;
    const QVariant tipoInscr = EdFindValueDataSetLookup(u"CodigoPessoa"_s, u"TipoInscr"_s);
    const bool exportacao =
        UsaSINTEGRA() && ((!tipoInscr.isNull() && tipoInscr.toInt() == 4) || f.exportacao);
    ControleICMSPR().SetCodigoEmpresa(empresa);
    ControleICMSPR().SetCodigoEstab(estab);
    ControleICMSPR().SetDataOpcao(data);
    const bool sisCred = ControleICMSPR().EhOptanteICMSPR() && ControleICMSPR().GetGeraSiscred();
    const bool eCredAc =
        ControleICMSSP().EhOptanteICMSSP() && ControleICMSSP().GetRegimeApuracaoECredAc() == 1;
    const bool refRS = f.estado == u"RS"_s && modelo == u"55"_s && ControleICMSRS().GetApuraREF();
    const bool desde2010 = data >= QDate(2010, 1, 1);
    // The RS annex: always for a CFOP whose additional value enters the base; else, for an
    // establishment that posts annex V by document, when the lines have exempt or other ICMS (an
    // edited document whose annex rows remain is told to remove them, and the annex opens).
    if (web) CarregarConfigAnexoRS();
    const bool anexoRSCFOP = f.cfopDocumento != 0 && f.estado == u"RS"_s &&
                             EntraBaseValorAdicional(empresa, estab, f.cfopDocumento);
    bool anexoRSDevido = false;
    if (FAnexoRS && FLctoAnexo && TemDMLctoFisImposto()) {
        TVorbDMLctoFisImposto& grade = PegarDMLctoFisImposto();
        anexoRSDevido = grade.TotalValorIsentasICMS() + grade.TotalValorOutrasICMS() > 0 ||
                        (!f.insercao && VerificarAnexoRSZerado(doc.FieldByName(u"CODIGOEMPRESA").Value(),
                                                               doc.FieldByName(u"CHAVELCTOFISSAI").Value()));
    }

    struct Detalhe {
        const char* desktop;
        const char* web;
        bool pede;
    };
    const Detalhe detalhes[] = {
        {"TVorbDMLctoFisSaiDetPessoaCupom", "TVorbDMLctoFisSaiDetPessoaCupom", cupomPessoa},
        {"TVorbDMLctoFisSaiComplReducaoZ", "TVorbDMLctoFisSaiComplReducaoZ",
         cupomPessoa && modelo != u"65"_s},
        {"TVorbDMLctoFisSaiCFOPICMSMG", "TVorbDMLctoFisSaiCFOPICMSMG", f.detalheMG},
        {"TVorbDMLctoFisSaiSisCred", "TVorbDMLctoFisSaiSisCred", sisCred},
        {"TVorbDMLctoFisSaiISS", nullptr, !web && Visual()},
        {"TVorbDMLctoFisSaiCompl", "TVorbDMLctoFisSaiComplCloud", f.complemento},
        {"TVorbDMLctoFisSaiProduto", "TVorbDMLctoFisSaiProdutoCloud", f.detalheItem},
        {"TVorbDMLctoFisSaiPISCOFINS", "TVorbDMLctoFisSaiPISCOFINSCloud", f.pisCofinsOutros},
        {"TVorbDMLctoFisSaiSubTribut", "TVorbDMLctoFisSaiSubTribut", f.subTribut},
        {"TVorbDMLctoFisSaiDIFAL", "TVorbDMLctoFisSaiDIFAL",
         f.difal && modeloEntre(modelo, {"55", "57", "67"})},
        {"TVorbDMLctoFisSaiFunrural", "TVorbDMLctoFisSaiFunruralCloud", f.funrural},
        {"TVorbDMLctoFisSaiConFrete", "TVorbDMLctoFisSaiConFrete", conFrete},
        {"TVorbDMLctoFisSaiDetMunicipioOrigem", "TVorbDMLctoFisSaiDetMunicipioOrigem", municipioOrigem},
        {"TVorbDMLctoFisSaiSPEDC113", "TVorbDMLctoFisSaiSPEDC113",
         sped && f.devolucaoC113 && ControleSPEDFis().GetGeraC113() &&
             modeloEntre(modelo, {"1", "1B", "04", "55"})},
        {"TVorbDMLctoFisSaiSPEDC160", "TVorbDMLctoFisSaiSPEDC160",
         sped && FNumeroReducaoZ <= 0 && ControleSPEDFis().GetGeraC160() && modeloEntre(modelo, {"1", "4"})},
        {"TVorbDMLctoFisSaiSPEDC165", "TVorbDMLctoFisSaiSPEDC165",
         sped && FNumeroReducaoZ <= 0 && ControleSPEDFis().GetGeraC165() && modeloEntre(modelo, {"1", "55"})},
        {"TVorbDMLctoFisSaiSpedC500", "TVorbDMLctoFisSaiSPEDC500Cloud",
         sped && (modeloEntre(modelo, {"6", "28", "29", "66"}) ||
                  (f.estado == u"SC"_s && modelo == u"55"_s &&
                   QList<int>{5251, 5257, 6251, 6257}.contains(cfop4)))},
        {"TVorbDMLctoFisSaiSPEDD130", "TVorbDMLctoFisSaiSPEDD130",
         sped && ControleSPEDFis().GetGeraD130() &&
             (modeloEntre(modelo, {"7", "8", "8B", "9", "10", "11", "26"}) ||
              (data > QDate(2024, 12, 31) && modelo == u"57"_s &&
               QList<int>{5, 6}.contains(doc.FieldByName(u"TIPOCTE").AsInteger())))},
        {"TVorbDMLctoFisSaiSpedD500", "TVorbDMLctoFisSaiSPEDD500",
         sped && modeloEntre(modelo, {"21", "22", "62"})},
        {"TVorbDMLctoFisSaiProdutoSPEDD510", "TVorbDMLctoFisSaiProdutoSPEDD510",
         sped && modeloEntre(modelo, {"21", "22", "62"})},
        {"TVorbDMLctoFisSaiSPEDC191", "TVorbDMLctoFisSaiSPEDC191",
         sped && ControleSPEDFis().GetGeraC191() && modeloEntre(modelo, {"55", "62"}) &&
             data >= QDate(2019, 1, 1)},
        {"TVorbDMLctoFisSaiProdutoICMSMono", "TVorbDMLctoFisSaiProdutoICMSMono", f.icmsMonofasico},
        {"TVorbDMLctoFisSaiNFG", "TVorbDMLctoFisSaiNFG", nfg},
        {"TVorbDMLctoFisSaiExport", "TVorbDMLctoFisSaiExport", exportacao},
        {"TVorbDMLctoFisSaiRetido", "TVorbDMLctoFisSaiRetido", f.retido},
        {"TVorbDMRecebimento", "TVorbDmRecebimentoCloud", f.inssRecebimento},
        {"TVorbDMLCTOFISSAIDMED", "TVorbDMLCTOFISSAIDMED",
         f.dmed && desde2010 && ControleEstab().AsBoolean(empresa, estab, u"UsaServMedico"_s)},
        {"TVorbDMLctoFisSaiICMSRSRef", "TVorbDMLctoFisSaiICMSRSRef", refRS},
        {"TVorbDMLCTODIMOB", "TVorbDMLCTODIMOB",
         f.dimob && desde2010 && ControleEstab().AsBoolean(empresa, estab, u"UsaDIMOB"_s)},
        {"TVorbDMLctoFisSaiEcredAc", "TVorbDMLctoFisSaiEcredAc", eCredAc},
        {"TVorbDMLctoFisSaiAnexoRS", "TVorbDMLctoFisSaiAnexoRS", anexoRSCFOP || anexoRSDevido},
        {"TVorbDMDuplicataSai", "TVorbDMDuplicataSaiDetCloud", f.detalheDuplicata && !cancelada},
        {"THobbDPBaixarPatBem", "THobbDPBaixarPatBem", f.vendaAtivo || f.devolucaoAtivo},
        {"TVorbDPLctoBemVenda", "TVorbDPLctoBemVenda", f.vendaAtivo || f.devolucaoAtivo},
    };
    FDetalhesDocumento.clear();
    FAbrirTelasCloud = QJsonObject();
    for (const Detalhe& d : detalhes) {
        if (d.web) FAbrirTelasCloud.insert(QLatin1String(d.web), d.pede);
        if (d.pede && !web) FDetalhesDocumento << QLatin1String(d.desktop);
    }
    // A transfer between branches starts when the customer is a branch of the same company.
    const QString cnpjEstab = PegarInscrFedEstab();
    const QString cnpjPessoa = EdFindValueDataSetLookup(u"CODIGOPESSOA"_s, u"INSCRFEDERAL"_s).toString();
    const bool transferencia = ControleEstab().AsBoolean(empresa, estab, u"UtilizaTransfFilial"_s) &&
                               !cnpjEstab.isEmpty() && cnpjEstab.left(10) == cnpjPessoa.left(10);
    FAbrirTelasCloud.insert(u"TVorbDPTransfFilial"_s, transferencia);
    if (transferencia && !web) FDetalhesDocumento << u"TVorbDPTransfFilial"_s;
}

bool TVorbDMLctoFisSai::EntraBaseValorAdicional(int empresa, int estab, int cfop) const {
    const QVariant entra = TnDMSQLDataSet::PegarValorCampo(
        u"CFOP"_s, u"ENTRABASEVALORADICIONAL"_s,
        Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, empresa) + u" and "_s +
            Nutil::ValorParaSQL(u"CODIGOESTAB"_s, u"="_s, estab) + u" and CODIGOCFOP = "_s +
            Nutil::ValorParaSQL(cfop));
    return !entra.isNull() && entra.toInt() != 0;
}

// The annex rows belong to the annex's own record; while it is not installed there are none.
bool TVorbDMLctoFisSai::VerificarAnexoRSZerado(const QVariant& empresa, const QVariant& chave) {
    const QString tabela = u"LCTOFISSAIANEXORS"_s;
    if (!EsquemaRegistrado().definicao(tabela)) return false;
    const bool tem =
        TnDMSQLDataSet::PegarTemRegistro(tabela, u"CODIGOEMPRESA"_s,
                                         u"CODIGOEMPRESA = "_s + Nutil::ValorParaSQL(empresa) +
                                             u" and CHAVELCTOFISSAI = "_s + Nutil::ValorParaSQL(chave));
    if (tem)
        Ndialogs::nMessageDlg(
            u"Existem lançamentos para o Anexo ICMS/RS.\n"
            "Como o valor de Isentas e Outras foi zerado recomenda-se "
            "excluir os mesmos."_s,
            Ndialogs::TipoDialogo::Informacao, {Ndialogs::BotaoOk});
    return tem;
}
