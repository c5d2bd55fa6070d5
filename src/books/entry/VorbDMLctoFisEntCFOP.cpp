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

VORB_REGISTRAR_CLASSE(TVorbDMLctoFisEntCFOP)
VORB_REGISTRAR_ACOES(TVorbDMLctoFisEntCFOP)
VORB_REGISTRAR_CLASSE(TVorbDCLctoFisEntCFOP)
VORB_REGISTRAR_ACOES(TVorbDCLctoFisEntCFOP)

namespace {
QString selecaoLinhas() {
    return QStringLiteral("CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL");
}
// The book's names in the declaration of its CFOP lines.
const NomesLinhasCFOP& nomesEntrada() {
    static const NomesLinhasCFOP nomes{
        .Tabela = QStringLiteral("LCTOFISENTCFOP"),
        .Chave = QStringLiteral("CHAVELCTOFISENT"),
        .Caption = QStringLiteral("Entradas - Naturezas"),
        .Categoria = QStringLiteral("02 Movimentos\\10 Entradas"),
        .Cadastro = QStringLiteral("VorbDMLctoFisEntCFOP"),
        .Consulta = QStringLiteral("VorbDCLctoFisEntCFOP"),
        .ChavePrimaria = QStringLiteral("CODIGOEMPRESA;CHAVELCTOFISENT;TIPOIMPOSTO;CODIGOCFOP;ALIQIMPOSTO"),
        .RotuloData = QStringLiteral("Data Entrada"),
        .HintData = QStringLiteral("Informe a data de entrada da NF")};
    return nomes;
}

// The values of a line, after its key, in the stored order.
const char* const valoresLinha[] = {"VALORCONTABILIMPOSTO", "BASECALCULOIMPOSTO", "ALIQIMPOSTO",
                                    "VALORIMPOSTO",         "ISENTASIMPOSTO",     "OUTRASIMPOSTO",
                                    "VALOREXVALORADICIONAL"};

void declararCabecalho(DescricaoModulo& d, const NomesLinhasCFOP& n, const QString& cadCons,
                       TnTipoForm tipoForm) {
    // "CHAVELCTOFISENT" reads "ChaveLctoFisEnt" in the ordering clauses.
    const QString chave =
        QStringLiteral("ChaveLctoFis") + n.Chave.mid(12).left(1) + n.Chave.mid(13).toLower();
    d.Tabela(n.Tabela)
        .OrderBy(QStringLiteral("ORDER BY t_t.CodigoEmpresa,t_t.") + chave +
                 QStringLiteral(",t_t.TipoImposto,t_t.CodigoCFOP,t_t.AliqImposto"))
        .TipoForm(tipoForm)
        .Caption(n.Caption)
        .CadCons(cadCons)
        .PodeAlterarChave(false)
        .ChavePrimaria(n.ChavePrimaria)
        .Ordem(QStringLiteral("CodigoEmpresa, ") + chave +
               QStringLiteral(", TipoImposto, CodigoCFOP, AliqImposto"))
        .VerificaSelecao(selecaoLinhas());
}

CampoDescrito& chaveDocumento(DescricaoModulo& d, const NomesLinhasCFOP& n) {
    d.campoEmpresa().LinkKeyFields(QStringLiteral("CODIGOEMPRESA")).MaxLength(4);
    return d.inteiroGrande(n.Chave).Required(true).Dicionario(n.Chave).Visible(false).LinkKeyFields(
        QStringLiteral("CODIGOEMPRESA;") + n.Chave);
}

void estabData(DescricaoModulo& d, const NomesLinhasCFOP& n) {
    d.campoEstab().Visible(false).LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB")).MaxLength(4);
    d.data(QStringLiteral("DATALCTOFIS"))
        .Required(true)
        .DisplayLabel(n.RotuloData)
        .Visible(false)
        .Hint(n.HintData)
        .TipoControle(TnTipoControle::ntcActData);
}

void cfopTipo(DescricaoModulo& d) {
    d.inteiro(QStringLiteral("CODIGOCFOP"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOCFOP"))
        .LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP"))
        .MaxLength(9);
    d.inteiroPequeno(QStringLiteral("TIPOIMPOSTO"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Tipo Imposto"))
        .NomesValores({QStringLiteral("ICMS=1"), QStringLiteral("ISS=2"), QStringLiteral("ISS/ICMS=3")})
        .MaxLength(1)
        .Hint(QStringLiteral("Informe o tipo do imposto para detalhamento do ICMS ou ISS por alíquotas"));
}

CampoDescrito& valor(DescricaoModulo& d, const char* campo, const char* rotulo, const char* dica) {
    return d.decimal(QLatin1String(campo), 18, 2)
        .Required(true)
        .DisplayLabel(QString::fromUtf8(rotulo))
        .DisplayFormat(QStringLiteral("#,##0.00"))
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
        .DefaultExpression(QStringLiteral("0"))
        .MinValue(-1.01)
        .MaxValue(99999999999999.0)
        .ConstraintErrorMessage(QStringLiteral("Valor contábil inválido!"));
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
    d.inteiroPequeno(QStringLiteral("CODIGOTABCTBFIS"))
        .LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOTABCTBFIS"))
        .MaxLength(4)
        .Hint(QStringLiteral("Informe a tabela contábil para o valor contábil"))
        .ExpressaoClear(QStringLiteral("IGUAL ( CODIGOTABCTBFIS , 0 )"));
}

// The twin shows the lines in its own column order, without the exclusion and the table.
void DeclararConsultaLinhasCFOP(DescricaoModulo& d, const NomesLinhasCFOP& n) {
    declararCabecalho(d, n, n.Cadastro, TnTipoForm::ntfConGrid);
    d.Atributos(QStringLiteral("CODIGOEMPRESA, ") + n.Chave +
                QStringLiteral(", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, CODIGOESTAB, "
                               "DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, "
                               "ISENTASIMPOSTO, OUTRASIMPOSTO"))
        .Ordem(QStringLiteral("CODIGOEMPRESA,") + n.Chave +
               QStringLiteral(",TIPOIMPOSTO,CODIGOCFOP,ALIQIMPOSTO"));
    chaveDocumento(d, n);
    d.inteiro(QStringLiteral("CODIGOCFOP"))
        .Dicionario(QStringLiteral("CODIGOCFOP"))
        .LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP"));
    d.inteiroPequeno(QStringLiteral("TIPOIMPOSTO"))
        .DisplayLabel(QStringLiteral("Tipo Imposto"))
        .Visible(false)
        .NomesValores({QStringLiteral("ICMS=1"), QStringLiteral("ISS=2"), QStringLiteral("ISS/ICMS=3")});
    d.decimal(QStringLiteral("ALIQIMPOSTO"), 18, 2)
        .DisplayLabel(QString::fromUtf8("Alíquota"))
        .DisplayFormat(QStringLiteral("#,##0.00"));
    estabData(d, n);
    for (const auto& [campo, rotulo] :
         {std::pair{"VALORCONTABILIMPOSTO", "Valor Contábil"},
          std::pair{"BASECALCULOIMPOSTO", "Base Cálculo"}, std::pair{"VALORIMPOSTO", "Valor Imposto"},
          std::pair{"ISENTASIMPOSTO", "Isentas Imposto"}, std::pair{"OUTRASIMPOSTO", "Outras Imposto"}})
        d.decimal(QLatin1String(campo), 18, 2)
            .DisplayLabel(QString::fromUtf8(rotulo))
            .DisplayFormat(QStringLiteral("#,##0.00"));
}

namespace {
const RegistroDescricaoModulo descricaoLinhas("TVorbDMLctoFisEntCFOP", [](DescricaoModulo& d) {
    DeclararLinhasCFOP(d, nomesEntrada());
});
const RegistroDescricaoModulo descricaoConsulta("TVorbDCLctoFisEntCFOP", [](DescricaoModulo& d) {
    DeclararConsultaLinhasCFOP(d, nomesEntrada());
});

QString condicaoDocumento(const QVariant& empresa, const QVariant& chave) {
    return CondicaoDocumentoLctoFis(QStringLiteral("CHAVELCTOFISENT"), empresa, chave);
}
}  // namespace

int TipoImpostoCFOP(int codigoEmpresa, int codigoEstab, int codigoCFOP) {
    TVorbDMDigitacaoCFOP& cfop = ControleCFOP();
    const bool icms = cfop.AsBoolean(codigoEmpresa, codigoEstab, codigoCFOP, QStringLiteral("ApuraICMS"));
    const bool iss = cfop.AsBoolean(codigoEmpresa, codigoEstab, codigoCFOP, QStringLiteral("ApuraISS"));
    return icms && iss ? 3 : icms ? 1 : iss ? 2 : 0;
}

void TVorbDMLctoFisEntCFOP::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                             const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(QStringLiteral("02 Movimentos\\10 Entradas"))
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
        const QVariant cancelada = TnDMSQLDataSet::PegarValorCampo(
            QStringLiteral("LCTOFISENT"), QStringLiteral("CANCELADA"), condicaoDocumento(empresa, chave));
        if (cancelada.toString() == QLatin1String("1"))
            for (const char* campo : valoresLinha) cds.FieldByName(QLatin1String(campo)).SetAsFloat(0);
    }
    // Without its key the line names no document yet (a line just appended): nothing to read.
    if (((!Nutil::EhHttpExe() && !Importacao()) || semDocumento) && !empresa.isNull() && !chave.isNull()) {
        const QVariantList documento =
            TnDMSQLDataSet::PegarValorCampo(QStringLiteral("LCTOFISENT"),
                                            QStringLiteral("DATALCTOFIS, CODIGOESTAB"),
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
                                                                QStringLiteral("CODIGOTABCTBFISVLRCONTABIL"));
                tabelaCFOP != 0)
                tabela.SetAsInteger(tabelaCFOP);
    }
    ZerarValoresVaziosLinhaCFOP(cds, ChavePrimaria());
}

void ZerarValoresVaziosLinhaCFOP(TnClientDataSet& cds, const QString& chavePrimaria) {
    const QStringList indice = cds.IndexFieldNames().isEmpty()
                                   ? chavePrimaria.split(QLatin1Char(';'))
                                   : cds.IndexFieldNames().split(QLatin1Char(';'));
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
        if (cfop.startsWith(QLatin1Char('5')) || cfop.startsWith(QLatin1Char('6')) ||
            cfop.startsWith(QLatin1Char('7')))
            throw EnField(QStringLiteral("CODIGOCFOP"),
                          QStringLiteral("Código de Operação Fiscal (CFOP) inválido para Entradas!"));
    }
    for (int i = 0; i < cds.FieldCount(); ++i) {
        const TnField& campo = cds.Fields(i);
        const QString nome = campo.FieldName().toUpper();
        const bool sempre = nome.startsWith(QLatin1String("BASE")) || nome.startsWith(QLatin1String("ALIQ"));
        const bool noDesktop = nome.startsWith(QLatin1String("ISENTA")) ||
                               nome.startsWith(QLatin1String("OUTRA")) ||
                               nome.startsWith(QLatin1String("VALOR"));
        if ((sempre || (desktop && noDesktop)) && campo.AsFloat() < 0)
            throw EnField(campo.FieldName(), QStringLiteral("O ") + campo.DisplayLabel() +
                                                 QStringLiteral(" deve ser igual ou superior a zero!"));
    }
}

void TVorbDMLctoFisEntCFOP::nClientDataSetAfterPost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetAfterPost(dataSet);
    if (Importacao()) return;
    QStringList condicao;
    for (const QString& campo : ChavePrimaria().split(QLatin1Char(';')))
        condicao << Nutil::ValorParaSQL(campo, QStringLiteral("="), dataSet.FieldByName(campo).Value());
    Nutildb::AtualizarDMRecord(QStringLiteral("TVorbDCLctoFisEntCFOP"), QString(),
                               condicao.join(QStringLiteral(" and ")));
}

QString TVorbDMLctoFisEntCFOP::GetTipoImpostoCloudAjax(int _ACodigoEmpresa, int _ACodigoEstab,
                                                       int _ACodigoCFOP) {
    return QString::number(TipoImpostoCFOP(_ACodigoEmpresa, _ACodigoEstab, _ACodigoCFOP));
}

QString TVorbDMLctoFisEntCFOP::GetTabCTBFisCloudAjax(int _ACodigoEmpresa, int _ACodigoEstab,
                                                     int _ACodigoCFOP) {
    return ControleCFOP()
        .AsVariant(_ACodigoEmpresa, _ACodigoEstab, _ACodigoCFOP, QStringLiteral("CODIGOTABCTBFISVLRCONTABIL"))
        .toString();
}

QString TVorbDMLctoFisEntCFOP::CarregarCampoDigiFilialAjax(int _ACodigoEmpresa, int _ACodigoEstab) {
    return CarregarCampoDigiFilial(QStringLiteral("DIGLCTOFISENT"), _ACodigoEmpresa, _ACodigoEstab);
}

double TVorbDMLctoFisEntCFOP::RetornaAliquotaCloudAjax(int _ACodigoEmpresa, int _ACodigoEstab,
                                                       qint64 _AChaveLctoFisEnt) {
    return RetornaAliquotaLinhasCFOP(QStringLiteral("LCTOFISENT"), QStringLiteral("CHAVELCTOFISENT"),
                                     _ACodigoEmpresa, _ACodigoEstab, _AChaveLctoFisEnt);
}

QString CarregarCampoDigiFilial(const QString& coluna, int codigoEmpresa, int codigoEstab) {
    return TnDMSQLDataSet::PegarValorCampo(
               QStringLiteral("CFGESTABFIS"), coluna,
               QStringLiteral("CODIGOEMPRESA = ") + Nutil::ValorParaSQL(codigoEmpresa) +
                   QStringLiteral(" and CODIGOESTAB = ") + Nutil::ValorParaSQL(codigoEstab))
        .toString();
}

double RetornaAliquotaLinhasCFOP(const QString& documentos, const QString& chave, int _ACodigoEmpresa,
                                 int _ACodigoEstab, qint64 _AChaveLctoFis) {
    const auto condicao = [&](const QString& prefixo) {
        return prefixo + QStringLiteral("CODIGOEMPRESA = ") + Nutil::ValorParaSQL(_ACodigoEmpresa) +
               QStringLiteral(" and ") + prefixo + QStringLiteral("CODIGOESTAB = ") +
               Nutil::ValorParaSQL(_ACodigoEstab) + QStringLiteral(" and ") + prefixo + chave +
               QStringLiteral(" = ") + Nutil::ValorParaSQL(_AChaveLctoFis);
    };
    TnDMConexao& conexao = nDMConexao();
    conexao.StartTransactionRO(1);
    try {
        const double documento =
            TnDMSQLDataSet::PegarValorCampo(documentos, QStringLiteral("VALORCONTABIL"), condicao({}))
                .toDouble();
        const double linhas =
            TnDMSQLDataSet::PegarValorCampo(documentos + QStringLiteral("CFOP"),
                                            QStringLiteral("SUM(VALORCONTABILIMPOSTO)"), condicao({}))
                .toDouble();
        double aliquota = 0;
        if (qRound64((documento - linhas) * 100) != 0) {
            const QString estadoPessoa =
                TnDMSQLDataSet::PegarValorCampo(
                    documentos +
                        QStringLiteral(" lcto join PESSOA pes on pes.CODIGOPESSOA = lcto.CODIGOPESSOA"),
                    QStringLiteral("pes.SIGLAESTADO"), condicao(QStringLiteral("lcto.")))
                    .toString();
            const QString estadoEstab =
                TnDMSQLDataSet::PegarValorCampo(
                    QStringLiteral("ESTAB"), QStringLiteral("SIGLAESTADO"),
                    QStringLiteral("CODIGOEMPRESA = ") + Nutil::ValorParaSQL(_ACodigoEmpresa) +
                        QStringLiteral(" and CODIGOESTAB = ") + Nutil::ValorParaSQL(_ACodigoEstab))
                    .toString();
            const bool externa = estadoPessoa != estadoEstab;
            try {
                aliquota =
                    TnDMSQLDataSet::PegarValorCampo(
                        documentos +
                            QStringLiteral(" lcto join PESSOA pes on pes.CODIGOPESSOA = lcto.CODIGOPESSOA "
                                           "join ESTADO est on est.SIGLAESTADO = pes.SIGLAESTADO"),
                        externa ? QStringLiteral("est.ALIQICMSEXTERNA")
                                : QStringLiteral("est.ALIQICMSINTERNA"),
                        condicao(QStringLiteral("lcto.")))
                        .toDouble();
            } catch (const std::exception&) {
                throw EnError(externa ? QStringLiteral("Problema ao encontrar Alíquota Externa.")
                                      : QStringLiteral("Problema ao encontrar Alíquota Interna."));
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
