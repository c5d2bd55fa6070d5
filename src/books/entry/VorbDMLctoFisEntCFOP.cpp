#include "books/entry/VorbDMLctoFisEntCFOP.h"

#include "books/entry/VorbDMLctoFisLivro.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/app/RotinasPublicadas.h"
#include "framework/core/Errors.h"
#include "framework/core/RunMode.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/Nutildb_dm.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleCFOP.h"
#include "framework/fiscal/DigitacaoCFOP.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMLctoFisEntCFOP)
VORB_REGISTRAR_ACOES(TVorbDMLctoFisEntCFOP)
VORB_REGISTRAR_CLASSE(TVorbDCLctoFisEntCFOP)
VORB_REGISTRAR_ACOES(TVorbDCLctoFisEntCFOP)

namespace {
QString selecaoLinhas() {
    return u"CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL"_s;
}
// The book's names in the declaration of its CFOP lines.
const NomesLinhasCFOP& nomesEntrada() {
    static const NomesLinhasCFOP nomes{
        .Tabela = u"LCTOFISENTCFOP"_s,
        .Chave = u"CHAVELCTOFISENT"_s,
        .Caption = u"Entradas - Naturezas"_s,
        .Categoria = u"02 Movimentos\\10 Entradas"_s,
        .Cadastro = u"VorbDMLctoFisEntCFOP"_s,
        .Consulta = u"VorbDCLctoFisEntCFOP"_s,
        .ChavePrimaria = u"CODIGOEMPRESA;CHAVELCTOFISENT;TIPOIMPOSTO;CODIGOCFOP;ALIQIMPOSTO"_s,
        .RotuloData = u"Data Entrada"_s,
        .HintData = u"Informe a data de entrada da NF"_s};
    return nomes;
}

// The values of a line, after its key, in the stored order.
const char* const valoresLinha[] = {"VALORCONTABILIMPOSTO", "BASECALCULOIMPOSTO", "ALIQIMPOSTO",
                                    "VALORIMPOSTO",         "ISENTASIMPOSTO",     "OUTRASIMPOSTO",
                                    "VALOREXVALORADICIONAL"};

void declararCabecalho(DescricaoModulo& d, const NomesLinhasCFOP& n, const QString& cadCons,
                       TnTipoForm tipoForm) {
    // "CHAVELCTOFISENT" reads "ChaveLctoFisEnt" in the ordering clauses.
    const QString chave = u"ChaveLctoFis"_s + n.Chave.mid(12).left(1) + n.Chave.mid(13).toLower();
    d.Tabela(n.Tabela)
        .OrderBy(u"ORDER BY t_t.CodigoEmpresa,t_t."_s + chave +
                 u",t_t.TipoImposto,t_t.CodigoCFOP,t_t.AliqImposto"_s)
        .TipoForm(tipoForm)
        .Caption(n.Caption)
        .CadCons(cadCons)
        .PodeAlterarChave(false)
        .ChavePrimaria(n.ChavePrimaria)
        .Ordem(u"CodigoEmpresa, "_s + chave + u", TipoImposto, CodigoCFOP, AliqImposto"_s)
        .VerificaSelecao(selecaoLinhas());
}

CampoDescrito& chaveDocumento(DescricaoModulo& d, const NomesLinhasCFOP& n) {
    d.campoEmpresa().LinkKeyFields(u"CODIGOEMPRESA"_s).MaxLength(4);
    return d.inteiroGrande(n.Chave).Required(true).Dicionario(n.Chave).Visible(false).LinkKeyFields(
        u"CODIGOEMPRESA;"_s + n.Chave);
}

void estabData(DescricaoModulo& d, const NomesLinhasCFOP& n) {
    d.campoEstab().Visible(false).LinkKeyFields(u"CODIGOEMPRESA;CODIGOESTAB"_s).MaxLength(4);
    d.data(u"DATALCTOFIS"_s)
        .Required(true)
        .DisplayLabel(n.RotuloData)
        .Visible(false)
        .Hint(n.HintData)
        .TipoControle(TnTipoControle::ntcActData);
}

void cfopTipo(DescricaoModulo& d) {
    d.inteiro(u"CODIGOCFOP"_s)
        .Required(true)
        .Dicionario(u"CODIGOCFOP"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP"_s)
        .MaxLength(9);
    d.inteiroPequeno(u"TIPOIMPOSTO"_s)
        .Required(true)
        .DisplayLabel(u"Tipo Imposto"_s)
        .NomesValores({u"ICMS=1"_s, u"ISS=2"_s, u"ISS/ICMS=3"_s})
        .MaxLength(1)
        .Hint(u"Informe o tipo do imposto para detalhamento do ICMS ou ISS por alíquotas"_s);
}

CampoDescrito& valor(DescricaoModulo& d, const char* campo, const char* rotulo, const char* dica) {
    return d.decimal(QLatin1String(campo), 18, 2)
        .Required(true)
        .DisplayLabel(QString::fromUtf8(rotulo))
        .DisplayFormat(u"#,##0.00"_s)
        .Hint(QString::fromUtf8(dica));
}

}  // namespace

void DeclararLinhasCFOP(DescricaoModulo& d, const NomesLinhasCFOP& n) {
    declararCabecalho(d, n, n.Consulta, TnTipoForm::ntfCadGrid);
    chaveDocumento(d, n);
    estabData(d, n);
    cfopTipo(d);
    valor(d, "VALORCONTABILIMPOSTO", "Valor Contábil",
          "Informe o valor contábil para este código fiscal de operação (CFOP)")
        .DefaultExpression(u"0"_s)
        .MinValue(-1.01)
        .MaxValue(99999999999999.0)
        .ConstraintErrorMessage(u"Valor contábil inválido!"_s);
    valor(d, "BASECALCULOIMPOSTO", "Base Cálculo",
          "Informe o valor para base de cálculo do Imposto para este código fiscal de operação (CFOP)")
        .MaxLength(16);
    valor(d, "ALIQIMPOSTO", "Alíquota",
          "Informe a alíquota do Imposto para este código fiscal de operação (CFOP)")
        .DadoEscala(5)
        .MaxLength(6);
    valor(d, "VALORIMPOSTO", "Valor Imposto",
          "Informe o valor do imposto para este código fiscal de operação (CFOP)")
        .MaxLength(16);
    valor(d, "ISENTASIMPOSTO", "Isentas Imposto",
          "Informe o valor para isentas do imposto para este código fiscal de operação (CFOP)")
        .MaxLength(16);
    valor(d, "OUTRASIMPOSTO", "Outras Imposto",
          "Informe o valor para outras do imposto para este código fiscal de operação (CFOP)")
        .MaxLength(16);
    valor(d, "VALOREXVALORADICIONAL", "Exclusão Valor Adicionado",
          "Informe o valor da exclusão do valor adicionado")
        .MaxLength(16);
    d.inteiroPequeno(u"CODIGOTABCTBFIS"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOTABCTBFIS"_s)
        .MaxLength(4)
        .Hint(u"Informe a tabela contábil para o valor contábil"_s)
        .ExpressaoClear(u"IGUAL ( CODIGOTABCTBFIS , 0 )"_s);
}

// The twin shows the lines in its own column order, without the exclusion and the table.
void DeclararConsultaLinhasCFOP(DescricaoModulo& d, const NomesLinhasCFOP& n) {
    declararCabecalho(d, n, n.Cadastro, TnTipoForm::ntfConGrid);
    d.Atributos(u"CODIGOEMPRESA, "_s + n.Chave +
                u", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, CODIGOESTAB, "
                "DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, "
                "ISENTASIMPOSTO, OUTRASIMPOSTO"_s)
        .Ordem(u"CODIGOEMPRESA,"_s + n.Chave + u",TIPOIMPOSTO,CODIGOCFOP,ALIQIMPOSTO"_s);
    chaveDocumento(d, n);
    d.inteiro(u"CODIGOCFOP"_s)
        .Dicionario(u"CODIGOCFOP"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP"_s);
    d.inteiroPequeno(u"TIPOIMPOSTO"_s)
        .DisplayLabel(u"Tipo Imposto"_s)
        .Visible(false)
        .NomesValores({u"ICMS=1"_s, u"ISS=2"_s, u"ISS/ICMS=3"_s});
    d.decimal(u"ALIQIMPOSTO"_s, 18, 2).DisplayLabel(u"Alíquota"_s).DisplayFormat(u"#,##0.00"_s);
    estabData(d, n);
    for (const auto& [campo, rotulo] :
         {std::pair{"VALORCONTABILIMPOSTO", "Valor Contábil"},
          std::pair{"BASECALCULOIMPOSTO", "Base Cálculo"}, std::pair{"VALORIMPOSTO", "Valor Imposto"},
          std::pair{"ISENTASIMPOSTO", "Isentas Imposto"}, std::pair{"OUTRASIMPOSTO", "Outras Imposto"}})
        d.decimal(QLatin1String(campo), 18, 2)
            .DisplayLabel(QString::fromUtf8(rotulo))
            .DisplayFormat(u"#,##0.00"_s);
}

namespace {
const RegistroDescricaoModulo descricaoLinhas("TVorbDMLctoFisEntCFOP", [](DescricaoModulo& d) {
    DeclararLinhasCFOP(d, nomesEntrada());
});
const RegistroDescricaoModulo descricaoConsulta("TVorbDCLctoFisEntCFOP", [](DescricaoModulo& d) {
    DeclararConsultaLinhasCFOP(d, nomesEntrada());
});

QString condicaoDocumento(const QVariant& empresa, const QVariant& chave) {
    return CondicaoDocumentoLctoFis(u"CHAVELCTOFISENT"_s, empresa, chave);
}
}  // namespace

int TipoImpostoCFOP(int codigoEmpresa, int codigoEstab, int codigoCFOP) {
    TVorbDMDigitacaoCFOP& cfop = ControleCFOP();
    const bool icms = cfop.AsBoolean(codigoEmpresa, codigoEstab, codigoCFOP, u"ApuraICMS"_s);
    const bool iss = cfop.AsBoolean(codigoEmpresa, codigoEstab, codigoCFOP, u"ApuraISS"_s);
    return icms && iss ? 3 : icms ? 1 : iss ? 2 : 0;
}

void TVorbDMLctoFisEntCFOP::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                             const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(u"02 Movimentos\\10 Entradas"_s)
        .SetCaption(nomesEntrada().Caption)
        .SetMenuIndex(2)
        .SetOpcaoAdicional(true);
}

QString TVorbDMLctoFisEntCFOP::PegarVerificaSelecao() {
    return selecaoLinhas();
}

void TVorbDCLctoFisEntCFOP::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                             const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(QString::fromUtf8("02 Movimentos\\20 Saídas\\00 Consultas"))
        .SetCaption(nomesEntrada().Caption)
        .SetMenuIndex(2)
        .SetControlaDireito(false);
}

QString TVorbDCLctoFisEntCFOP::PegarVerificaSelecao() {
    return selecaoLinhas();
}

// The automatic values are completed just before a line is stored, when all of it is typed.
void TVorbDMLctoFisEntCFOP::nClientDataSetBeforePost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforePost(dataSet);
    ConfigurarAutoValor(dataSet);
}

void TVorbDMLctoFisEntCFOP::ConfigurarAutoValor(const TnSender& sender) {
    TnDMClientDataSet::ConfigurarAutoValor(sender);
    if (!sender.EhDataSet() || &sender.DataSet() != &nClientDataSet()) return;
    TnClientDataSet& cds = sender.DataSet();
    const QVariant empresa = cds.FieldByName(u"CODIGOEMPRESA").Value();
    const QVariant chave = cds.FieldByName(u"CHAVELCTOFISENT").Value();
    TnField& data = cds.FieldByName(u"DATALCTOFIS");
    TnField& estab = cds.FieldByName(u"CODIGOESTAB");
    const bool semDocumento = data.IsNull() || estab.IsNull();
    if (Importacao() && semDocumento && !empresa.isNull() && !chave.isNull()) {
        const QVariant cancelada = TnDMSQLDataSet::PegarValorCampo(u"LCTOFISENT"_s, u"CANCELADA"_s,
                                                                   condicaoDocumento(empresa, chave));
        if (cancelada.toString() == u"1"_s)
            for (const char* campo : valoresLinha) cds.FieldByName(QLatin1String(campo)).SetAsFloat(0);
    }
    // Without its key the line names no document yet (a line just appended): nothing to read.
    if (((!Nutil::EhHttpExe() && !Importacao()) || semDocumento) && !empresa.isNull() && !chave.isNull()) {
        const QVariantList documento =
            TnDMSQLDataSet::PegarValorCampo(u"LCTOFISENT"_s, u"DATALCTOFIS, CODIGOESTAB"_s,
                                            condicaoDocumento(empresa, chave))
                .toList();
        if (documento.size() == 2) {
            if (!documento[0].isNull()) data.SetValue(documento[0]);
            if (!documento[1].isNull()) estab.SetValue(documento[1]);
        }
    }
    // Imported lines without tax kind or accounting table take those of their CFOP.
    if (Importacao() && !estab.IsNull() && !cds.FieldByName(u"CODIGOCFOP").IsNull()) {
        const int codigoEmpresa = cds.FieldByName(u"CODIGOEMPRESA").AsInteger();
        const int codigoCFOP = cds.FieldByName(u"CODIGOCFOP").AsInteger();
        TnField& tipo = cds.FieldByName(u"TIPOIMPOSTO");
        if (tipo.IsNull())
            if (const int tipoCFOP = TipoImpostoCFOP(codigoEmpresa, estab.AsInteger(), codigoCFOP);
                tipoCFOP != 0)
                tipo.SetAsInteger(tipoCFOP);
        TnField& tabela = cds.FieldByName(u"CODIGOTABCTBFIS");
        if (tabela.IsNull())
            if (const int tabelaCFOP = ControleCFOP().AsInteger(codigoEmpresa, estab.AsInteger(), codigoCFOP,
                                                                u"CODIGOTABCTBFISVLRCONTABIL"_s);
                tabelaCFOP != 0)
                tabela.SetAsInteger(tabelaCFOP);
    }
    ZerarValoresVaziosLinhaCFOP(cds, ChavePrimaria());
}

void ZerarValoresVaziosLinhaCFOP(TnClientDataSet& cds, const QString& chavePrimaria) {
    const QStringList indice =
        cds.IndexFieldNames().isEmpty() ? chavePrimaria.split(u';') : cds.IndexFieldNames().split(u';');
    for (int i = 1; i < cds.FieldCount(); ++i) {
        TnField& campo = cds.Fields(i);
        if (campo.DataType() == ftFMTBcd && campo.IsNull() &&
            !indice.contains(campo.FieldName(), Qt::CaseInsensitive))
            campo.SetAsFloat(0);
    }
    if (TnField& tabela = cds.FieldByName(u"CODIGOTABCTBFIS"); !tabela.IsNull() && tabela.AsInteger() == 0)
        tabela.Clear();
}

void TVorbDMLctoFisEntCFOP::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    const TnClientDataSet& cds = nClientDataSet();
    const bool desktop = !Nutil::EhHttpExe();
    if (desktop) {
        const QString cfop = cds.FieldByName(u"CODIGOCFOP").AsString();
        if (cfop.startsWith(u'5') || cfop.startsWith(u'6') || cfop.startsWith(u'7'))
            throw EnField(u"CODIGOCFOP"_s, u"Código de Operação Fiscal (CFOP) inválido para Entradas!"_s);
    }
    for (int i = 0; i < cds.FieldCount(); ++i) {
        const TnField& campo = cds.Fields(i);
        const QString nome = campo.FieldName().toUpper();
        const bool sempre = nome.startsWith(u"BASE"_s) || nome.startsWith(u"ALIQ"_s);
        const bool noDesktop =
            nome.startsWith(u"ISENTA"_s) || nome.startsWith(u"OUTRA"_s) || nome.startsWith(u"VALOR"_s);
        if ((sempre || (desktop && noDesktop)) && campo.AsFloat() < 0)
            throw EnField(campo.FieldName(),
                          u"O "_s + campo.DisplayLabel() + u" deve ser igual ou superior a zero!"_s);
    }
}

void TVorbDMLctoFisEntCFOP::nClientDataSetAfterPost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetAfterPost(dataSet);
    if (Importacao()) return;
    QStringList condicao;
    for (const QString& campo : ChavePrimaria().split(u';'))
        condicao << Nutil::ValorParaSQL(campo, u"="_s, dataSet.FieldByName(campo).Value());
    Nutildb::AtualizarDMRecord(u"TVorbDCLctoFisEntCFOP"_s, QString(), condicao.join(u" and "_s));
}

QString TVorbDMLctoFisEntCFOP::GetTipoImpostoCloudAjax(int _ACodigoEmpresa, int _ACodigoEstab,
                                                       int _ACodigoCFOP) {
    return QString::number(TipoImpostoCFOP(_ACodigoEmpresa, _ACodigoEstab, _ACodigoCFOP));
}

QString TVorbDMLctoFisEntCFOP::GetTabCTBFisCloudAjax(int _ACodigoEmpresa, int _ACodigoEstab,
                                                     int _ACodigoCFOP) {
    return ControleCFOP()
        .AsVariant(_ACodigoEmpresa, _ACodigoEstab, _ACodigoCFOP, u"CODIGOTABCTBFISVLRCONTABIL"_s)
        .toString();
}

QString TVorbDMLctoFisEntCFOP::CarregarCampoDigiFilialAjax(int _ACodigoEmpresa, int _ACodigoEstab) {
    return CarregarCampoDigiFilial(u"DIGLCTOFISENT"_s, _ACodigoEmpresa, _ACodigoEstab);
}

double TVorbDMLctoFisEntCFOP::RetornaAliquotaCloudAjax(int _ACodigoEmpresa, int _ACodigoEstab,
                                                       qint64 _AChaveLctoFisEnt) {
    return RetornaAliquotaLinhasCFOP(u"LCTOFISENT"_s, u"CHAVELCTOFISENT"_s, _ACodigoEmpresa, _ACodigoEstab,
                                     _AChaveLctoFisEnt);
}

QString CarregarCampoDigiFilial(const QString& coluna, int codigoEmpresa, int codigoEstab) {
    return TnDMSQLDataSet::PegarValorCampo(u"CFGESTABFIS"_s, coluna,
                                           u"CODIGOEMPRESA = "_s + Nutil::ValorParaSQL(codigoEmpresa) +
                                               u" and CODIGOESTAB = "_s + Nutil::ValorParaSQL(codigoEstab))
        .toString();
}

double RetornaAliquotaLinhasCFOP(const QString& documentos, const QString& chave, int _ACodigoEmpresa,
                                 int _ACodigoEstab, qint64 _AChaveLctoFis) {
    const auto condicao = [&](const QString& prefixo) {
        return prefixo + u"CODIGOEMPRESA = "_s + Nutil::ValorParaSQL(_ACodigoEmpresa) + u" and "_s + prefixo +
               u"CODIGOESTAB = "_s + Nutil::ValorParaSQL(_ACodigoEstab) + u" and "_s + prefixo + chave +
               u" = "_s + Nutil::ValorParaSQL(_AChaveLctoFis);
    };
    TnDMConexao& conexao = nDMConexao();
    conexao.StartTransactionRO(1);
    try {
        const double documento =
            TnDMSQLDataSet::PegarValorCampo(documentos, u"VALORCONTABIL"_s, condicao({})).toDouble();
        const double linhas = TnDMSQLDataSet::PegarValorCampo(documentos + u"CFOP"_s,
                                                              u"SUM(VALORCONTABILIMPOSTO)"_s, condicao({}))
                                  .toDouble();
        double aliquota = 0;
        if (qRound64((documento - linhas) * 100) != 0) {
            const QString estadoPessoa =
                TnDMSQLDataSet::PegarValorCampo(
                    documentos + u" lcto join PESSOA pes on pes.CODIGOPESSOA = lcto.CODIGOPESSOA"_s,
                    u"pes.SIGLAESTADO"_s, condicao(u"lcto."_s))
                    .toString();
            const QString estadoEstab = TnDMSQLDataSet::PegarValorCampo(
                                            u"ESTAB"_s, u"SIGLAESTADO"_s,
                                            u"CODIGOEMPRESA = "_s + Nutil::ValorParaSQL(_ACodigoEmpresa) +
                                                u" and CODIGOESTAB = "_s + Nutil::ValorParaSQL(_ACodigoEstab))
                                            .toString();
            const bool externa = estadoPessoa != estadoEstab;
            try {
                aliquota =
                    TnDMSQLDataSet::PegarValorCampo(
                        documentos +
                            u" lcto join PESSOA pes on pes.CODIGOPESSOA = lcto.CODIGOPESSOA "
                            "join ESTADO est on est.SIGLAESTADO = pes.SIGLAESTADO"_s,
                        externa ? u"est.ALIQICMSEXTERNA"_s : u"est.ALIQICMSINTERNA"_s, condicao(u"lcto."_s))
                        .toDouble();
            } catch (const std::exception&) {
                throw EnError(externa ? u"Problema ao encontrar Alíquota Externa."_s
                                      : u"Problema ao encontrar Alíquota Interna."_s);
            }
        }
        conexao.CommitRO(1);
        return aliquota;
    } catch (...) {
        conexao.CommitRO(1);
        throw;
    }
}

// The routines the web front end calls by name (POST /rotina/<record>/<rotina>), the same for the
// CFOP lines of both books.
namespace {

QList<ArgumentoRotina> empresaEstabCFOP() {
    return {ArgumentoRotina::inteiro("_ACodigoEmpresa"), ArgumentoRotina::inteiro("_ACodigoEstab"),
            ArgumentoRotina::inteiro("_ACodigoCFOP")};
}

}  // namespace

RotinasWebLinhasCFOP::RotinasWebLinhasCFOP(const char* classe, const char* documentos, const char* chave,
                                           const char* colunaDigitacao, const char* argumentoChave)
    : tipoImposto_(
          classe, "GetTipoImpostoCloudAjax", empresaEstabCFOP(),
          [](const ArgumentosRotina& a) {
              return QJsonValue(QString::number(TipoImpostoCFOP(a.inteiro(0), a.inteiro(1), a.inteiro(2))));
          }),
      tabela_(classe, "GetTabCTBFisCloudAjax", empresaEstabCFOP(),
              [](const ArgumentosRotina& a) {
                  return QJsonValue(
                      TVorbDMLctoFisEntCFOP::GetTabCTBFisCloudAjax(a.inteiro(0), a.inteiro(1), a.inteiro(2)));
              }),
      digitacao_(classe, "CarregarCampoDigiFilialAjax",
                 {ArgumentoRotina::inteiro("_ACodigoEmpresa"), ArgumentoRotina::inteiro("_ACodigoEstab")},
                 [coluna = QString::fromLatin1(colunaDigitacao)](const ArgumentosRotina& a) {
                     return QJsonValue(CarregarCampoDigiFilial(coluna, a.inteiro(0), a.inteiro(1)));
                 }),
      aliquota_(classe, "RetornaAliquotaCloudAjax",
                {ArgumentoRotina::inteiro("_ACodigoEmpresa"), ArgumentoRotina::inteiro("_ACodigoEstab"),
                 ArgumentoRotina::inteiro64(argumentoChave)},
                [tabela = QString::fromLatin1(documentos),
                 coluna = QString::fromLatin1(chave)](const ArgumentosRotina& a) {
                    return QJsonValue(RetornaAliquotaLinhasCFOP(tabela, coluna, a.inteiro(0), a.inteiro(1),
                                                                a.inteiro64(2)));
                }) {}

namespace {
const RotinasWebLinhasCFOP rotinasEntrada("TVorbDMLctoFisEntCFOP", "LCTOFISENT", "CHAVELCTOFISENT",
                                          "DIGLCTOFISENT", "_AChaveLctoFisEnt");
}  // namespace
