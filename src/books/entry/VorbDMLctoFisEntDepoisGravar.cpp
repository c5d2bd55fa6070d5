// After an entry document is stored on its screen: its tax lines replace the stored ones, the run
// works out which detail records the document asks for, and its accounting posting is redone.

#include <QSet>

#include "books/entry/VorbDMLctoFisEnt.h"
#include "books/entry/VorbDMLctoFisEntCFOP.h"
#include "books/entry/VorbDMLctoFisImposto.h"
#include "framework/core/Errors.h"
#include "framework/core/RunMode.h"
#include "framework/core/TnConfig.h"
#include "framework/data/Nutilform.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleCIAP.h"
#include "framework/fiscal/ControleICMSMG.h"
#include "framework/fiscal/ControleICMSSP.h"
#include "framework/fiscal/ControleSPEDFis.h"
#include "framework/fiscal/DigitacaoCFOP.h"
#include "framework/fiscal/UtilCfgEmpresaFis.h"

using namespace Qt::StringLiterals;

// What the tax lines of one stored document ask for; once set, a flag stays set for the run.
struct TVorbDMLctoFisEnt::FlagsDepoisGravar {
    bool complemento = false;
    bool pisCofinsOutros = false;
    bool funrural = false;
    bool subTribut = false;
    bool difal = false;
    bool inssRetido = false;
    bool icmsMonofasico = false;
    bool retido = false;
    bool detalheItem = false;
    bool detalheDuplicata = false;
    bool compraAtivo = false;
    bool transfCredito = false;
    bool devolucaoC113 = false;
    bool importacaoServico = false;
    bool importacaoMercadoria = false;
    bool detalheMG = false;
    bool detalheSP = false;
    QString estado;
};

namespace {

QDate ultimoDiaDoMes(const QDate& data) {
    return data.isValid() ? QDate(data.year(), data.month(), data.daysInMonth()) : data;
}

bool modeloEntre(const QString& modelo, std::initializer_list<const char*> modelos) {
    for (const char* m : modelos)
        if (modelo.compare(QLatin1String(m), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Purchases for the fixed assets (their first four digits).
bool ehCompraAtivo(int cfop) {
    static const QSet<int> compras{1406, 1551, 1555, 2551, 3551, 2406};
    return compras.contains(QString::number(cfop).left(4).toInt());
}

// The return notes that SPED register C113 references.
bool ehDevolucaoC113(int cfop) {
    const QString texto = QString::number(cfop);
    return texto.size() >= 4 && texto.mid(1, 1) == u"2"_s &&
           QStringList{u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"10"_s, u"11"_s}.contains(texto.mid(2, 2));
}

QString chaveLinha(const QVariant& cfop, const QVariant& tipo, const QVariant& aliquota) {
    return u"%1;%2;%3"_s.arg(cfop.toInt()).arg(tipo.toInt()).arg(aliquota.toDouble(), 0, 'f', 4);
}

}  // namespace

bool TVorbDMLctoFisEnt::EhCFOPRetido(int codigoCFOP) {
    if (!ApuraRetido(codigoCFOP)) return false;
    FCodigoCFOPRet = codigoCFOP;
    FValorContabilRet =
        PegarDMLctoFisImposto().nClientDataSet().FieldByName(u"ValorContabilImposto").AsFloat();
    return true;
}

void TVorbDMLctoFisEnt::AvaliarLinhaImposto(FlagsDepoisGravar& flags, const TnClientDataSet& linha) {
    const int cfop = linha.FieldByName(u"CodigoCFOP").AsInteger();
    const int tipo = linha.FieldByName(u"TipoImposto").AsInteger();
    const double isentas = linha.FieldByName(u"IsentasImposto").AsFloat();
    const double outras = linha.FieldByName(u"OutrasImposto").AsFloat();
    const int empresa = CodigoEmpresaDocumento();
    const int estab = CodigoEstabDocumento();
    TVorbDMDigitacaoCFOP& cfg = GetDigitacaoCFOP();
    const auto chave = [&](const char* nome) {
        return cfg.AsBoolean(empresa, estab, cfop, QLatin1String(nome));
    };
    flags.complemento = flags.complemento || chave("ApuraCOMPL");
    flags.pisCofinsOutros = flags.pisCofinsOutros || chave("ApuraPISCOFINSOUTROS");
    flags.funrural = flags.funrural || chave("ApuraFUNRURAL");
    flags.subTribut = flags.subTribut || chave("ApuraSUBTRIBUT");
    flags.difal = flags.difal || chave("DetalharDIFALFCP");
    flags.inssRetido = flags.inssRetido || chave("APURAINSSRet");
    flags.icmsMonofasico = flags.icmsMonofasico || chave("ApuraIcmsMonofasico");
    flags.retido = flags.retido || EhCFOPRetido(cfop);
    flags.detalheItem = flags.detalheItem || chave("DetalharItemNF");
    flags.detalheDuplicata = flags.detalheDuplicata || chave("DetalharDuplicata");
    flags.compraAtivo = flags.compraAtivo || ehCompraAtivo(cfop);
    const QString texto = QString::number(cfop);
    flags.transfCredito = flags.transfCredito || texto.mid(1, 3) == u"601"_s || texto.mid(1, 3) == u"602"_s;
    flags.devolucaoC113 = flags.devolucaoC113 || ehDevolucaoC113(cfop);
    const bool importacao = texto.startsWith(u'3');
    flags.importacaoServico = flags.importacaoServico || (importacao && tipo == 2);
    flags.importacaoMercadoria = flags.importacaoMercadoria || (importacao && tipo != 2);
    flags.detalheMG = flags.detalheMG ||
                      (flags.estado == u"MG"_s && (isentas != 0 || outras != 0) &&
                       ControleICMSMG().EhOptanteICMSMG() && ControleICMSMG().GetDetalhaOutrosImpostos());
    flags.detalheSP =
        flags.detalheSP || (flags.estado == u"SP"_s && outras != 0 && ControleICMSSP().EhOptanteICMSSP() &&
                            ControleICMSSP().GetDetalhaOutrosImpostos());
}

// The detail records, in the order the document's screens open them, and the web list.
void TVorbDMLctoFisEnt::MontarDetalhesDocumento(const FlagsDepoisGravar& f, const QString& modeloDocumento) {
    const TnClientDataSet& doc = nClientDataSet();
    const int empresa = CodigoEmpresaDocumento();
    const QDate data = doc.FieldByName(u"DATALCTOFIS").AsDate();
    // The SPED records are asked for only of a SPED filer, and C113 and C191 only when its
    // profile reports them.
    const bool sped = EhOperanteSPED();
    const QString modelo = modeloDocumento;
    const bool cancelada = doc.FieldByName(u"CANCELADA").AsString() != u"0"_s;
    const bool c113 = sped && f.devolucaoC113 && ControleSPEDFis().GetGeraC113() &&
                      modeloEntre(modelo, {"1", "1B", "4", "55"});
    const bool c191 = sped && ControleSPEDFis().GetGeraC191() && modeloEntre(modelo, {"55", "62"}) &&
                      data >= QDate(2019, 1, 1);

    bool lctoBem = false;
    bool patrimonio = false;
    if (UtilCfgEmpresaFis().GetUtilizaCadCIAPPat(empresa) && f.compraAtivo && !f.detalheItem) {
        ControleCIAP().SetCodigoEmpresa(empresa);
        ControleCIAP().SetCodigoEstab(CodigoEstabDocumento());
        ControleCIAP().SetDataOpcao(data);
        lctoBem = ControleCIAP().EhOptanteCIAP();
        patrimonio = !lctoBem;
    }

    struct Detalhe {
        const char* desktop;
        const char* web;
        bool pede;
    };
    const Detalhe detalhes[] = {
        {"TVorbDMLctoFisEntCFOPICMSMG", "TVorbDMLctoFisEntCFOPICMSMG", f.detalheMG},
        {"TVorbDMLctoFisEntCFOPICMSSP", "TVorbDMLctoFisEntCFOPICMSSP", f.detalheSP},
        {"TVorbDMLctoFisEntCompl", "TVorbDMLctoFisEntComplCloud", f.complemento},
        {"TVorbDMLctoFisEntProduto", "TVorbDMLctoFisEntProdutoCloud", f.detalheItem},
        {"TVorbDMLctoFisEntPISCOFINS", "TVorbDMLctoFisEntPISCOFINSCloud", f.pisCofinsOutros},
        {"TVorbDMLctoFisEntFunrural", "TVorbDMLctoFisEntFunruralCloud", f.funrural},
        {"TVorbDMLctoFisEntSubTribut", "TVorbDMLctoFisEntSubTribut", f.subTribut},
        {"TVorbDMLctoFisEntDIFAL", "TVorbDMLctoFisEntDIFAL",
         f.difal && modeloEntre(modelo, {"55", "57", "67"})},
        {"TVorbDMLctoFisEntSPEDA120", "TVorbDMLCTOFISENTSPEDA120", sped && f.importacaoServico},
        {"TVorbDMLctoFisEntSPEDC113", "TVorbDMLctoFisEntSPEDC113", c113},
        {"TVorbDMLctoFisEntSPEDC120", "TVorbDMLctoFisEntSPEDC120", sped && f.importacaoMercadoria},
        {"TVorbDMLctoFisEntSPEDC500", "TVorbDMLctoFisEntSPEDC500Cloud",
         sped && modeloEntre(modelo, {"6", "28", "29", "66"})},
        {"TVorbDMLctoFisEntSPEDD500", "TVorbDMLctoFisEntSPEDD500",
         sped && modeloEntre(modelo, {"21", "22", "62"})},
        {"TVorbDMLctoFisEntSPEDC191", "TVorbDMLctoFisEntSPEDC191", c191},
        {"TVorbDMLctoFisEntProdutoICMSMono", "TVorbDMLctoFisEntProdutoICMSMono", f.icmsMonofasico},
        {"TVorbDMLctoBem", "TVorbDMLctoBem", lctoBem},
        {"THobbDMPatrimonioObjCtb", "THobbDMPatrimonioObjCtb", patrimonio},
        {"TVorbDMLctoFisEntRetido", "TVorbDMLctoFisEntRetido", f.retido},
        {"TVorbDMOutraEmpPgto", "TVorbDMOutraEmpPgto", f.inssRetido},
        {"TVorbDMDuplicataEnt", "TVorbDMDuplicataEntDetCloud", f.detalheDuplicata && !cancelada},
    };
    FDetalhesDocumento.clear();
    FAbrirTelasCloud = QJsonObject();
    for (const Detalhe& d : detalhes) {
        const bool ehSPED = QLatin1String(d.desktop).contains(u"SPED"_s);
        if (!ehSPED || sped) FAbrirTelasCloud.insert(QLatin1String(d.web), d.pede);
        if (d.pede) FDetalhesDocumento << QLatin1String(d.desktop);
    }
    if (f.compraAtivo) FAbrirTelasCloud.insert(u"THobbDMPATBEM"_s, true);
}

// Where the establishment posts to accounting, the document's postings are cleared and redone
// by the posting engine; the removed tables are consumed by that clearing. A program without the
// engine posts nothing.
void TVorbDMLctoFisEnt::RefazerContabilizacaoDocumento() {
    if (PegarConfigEstabInteger(u"Contabiliza"_s) == 0) return;
    FLstTabCtbLimparCtb.clear();
    if (!Nutilform::CriarDM(u"TVorbDPContabiliza"_s)) return;
    Nutilform::DestruirDM(u"TVorbDPContabiliza"_s);
}

void TVorbDMLctoFisEnt::DepoisGravar(TnClientDataSet& dataSet) {
    if (FLctoISSCompl || Importacao()) return;
    const bool web = Nutil::EhHttpExe();
    const bool usabilidade = web && TnConfig::GetHabilitarUsabilidadeLancamentos();
    if (!web && !(Visual() && FDMLctoFisImposto && !ManutencaoTela())) return;

    const int empresa = dataSet.FieldByName(u"CODIGOEMPRESA").AsInteger();
    const int estab = dataSet.FieldByName(u"CODIGOESTAB").AsInteger();
    const QDate fimMes = ultimoDiaDoMes(dataSet.FieldByName(u"DATALCTOFIS").AsDate());
    FlagsDepoisGravar flags;
    flags.estado =
        TnDMSQLDataSet::PegarValorCampo(u"ESTAB"_s, u"SIGLAESTADO"_s,
                                        Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, empresa) +
                                            u" AND "_s + Nutil::ValorParaSQL(u"CODIGOESTAB"_s, u"="_s, estab))
            .toString();
    ControleICMSMG().SetCodigoEmpresa(empresa);
    ControleICMSMG().SetCodigoEstab(estab);
    ControleICMSMG().SetDataFinal(fimMes);
    ControleICMSSP().SetCodigoEmpresa(empresa);
    ControleICMSSP().SetCodigoEstab(estab);
    ControleICMSSP().SetDataOpcao(fimMes);
    FValorContabilRet = 0;
    FCodigoCFOPRet = 0;
    FTemAlteracaoTabCtb = false;
    FTemTabelaContabil = false;
    FLstTabCtbLimparCtb.clear();
    FDetalhesDocumento.clear();

    // The staging lines of the web front end are not part of this program: there the document
    // asks for nothing its lines would tell.
    if (usabilidade) {
        MontarDetalhesDocumento(flags, dataSet.FieldByName(u"CDMODELO").AsString());
        return;
    }

    TVorbDMLctoFisImposto& grade = PegarDMLctoFisImposto();
    TnClientDataSet& linhas = grade.nClientDataSet();
    QSet<QString> naGrade;
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        naGrade.insert(chaveLinha(linhas.FieldByName(u"CodigoCFOP").Value(),
                                  linhas.FieldByName(u"TipoImposto").Value(),
                                  linhas.FieldByName(u"AliqImposto").Value()));
        AvaliarLinhaImposto(flags, linhas);
        const TnField& tabela = linhas.FieldByName(u"CodigoTabCtbFis");
        if (!FTemAlteracaoTabCtb) FTemAlteracaoTabCtb = tabela.OldValue().toInt() != tabela.AsInteger();
    }
    // Accounting tables whose lines this edit removed: their postings are cleared.
    if (TVorbDMLctoFisEntCFOP* dmLinhas = PegarDMLctoFisEntCFOP()) {
        const TnClientDataSet& gravadas = dmLinhas->nClientDataSet();
        const auto copia = Nutildb::CloneCDS(gravadas);
        for (copia->Last(); !copia->Bof(); copia->Prior()) {
            if (copia->FieldByName(u"CODIGOEMPRESA").AsInteger() != empresa ||
                copia->FieldByName(u"CHAVELCTOFISENT").AsLargeInt() !=
                    dataSet.FieldByName(u"CHAVELCTOFISENT").AsLargeInt())
                continue;
            const int tabela = copia->FieldByName(u"CODIGOTABCTBFIS").AsInteger();
            const QString chave = chaveLinha(copia->FieldByName(u"CODIGOCFOP").Value(),
                                             copia->FieldByName(u"TIPOIMPOSTO").Value(),
                                             copia->FieldByName(u"ALIQIMPOSTO").Value());
            if (tabela != 0 && !naGrade.contains(chave) &&
                !FLstTabCtbLimparCtb.contains(QString::number(tabela)))
                FLstTabCtbLimparCtb << QString::number(tabela);
        }
    }
    try {
        GravarLctoFisCFOP();
    } catch (const EnField&) {
        throw;
    } catch (const EnError&) {
        // The user corrects the lines and stores the document again.
        if (!web && PegarDMLctoFisEntCFOP()) {
            grade.EdFocusedField(u"CodigoCFOP"_s);
            dataSet.Edit();
        }
        throw;
    }
    if (web) return;
    MontarDetalhesDocumento(flags, dataSet.FieldByName(u"CDMODELO").AsString());
    RefazerContabilizacaoDocumento();
}
