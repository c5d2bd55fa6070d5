#include "books/entry/VorbDMLctoFisEnt.h"

#include <gtest/gtest.h>

#include "books/entry/LctoFisTeste_test.h"
#include "framework/app/Acoes.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/Dicionario.h"
#include "framework/data/Selecao.h"
#include "framework/db/Nutilsequence.h"
#include "framework/fiscal/ControleEstab.h"

using namespace Qt::StringLiterals;

namespace {

class LivroEntrada : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        selecionarMarco2024();
    }
    TVorbDMLctoFisEnt& livro() {
        auto* modulo = Nutilform::CriarDM<TVorbDMLctoFisEnt>();
        if (!modulo) throw std::runtime_error("livro não criado");
        modulo->Configurar();
        return *modulo;
    }
    // A document typed as the screen would, with only what the database and the selection cannot
    // default.
    static void preencher(TnClientDataSet& cds, qint64 numero) {
        cds.FieldByName(u"CODIGOPESSOA").SetAsInteger(pessoa);
        cds.FieldByName(u"NUMERONF").SetValue(numero);
        cds.FieldByName(u"ESPECIENF").SetText(u"nf"_s);
        cds.FieldByName(u"DATALCTOFIS").SetValue(QDate(2024, 3, 10));
        cds.FieldByName(u"VALORCONTABIL").SetAsFloat(1500.25);
        for (const char* campo : {"BASECALCULOIPI", "VALORIPI", "ISENTASIPI", "OUTRASIPI"})
            cds.FieldByName(QLatin1String(campo)).SetAsFloat(0);
        cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA").SetAsInteger(1);
        cds.FieldByName(u"MEIOPAGAMENTO").SetAsInteger(90);
    }
    static QVariant coluna(qint64 chave, const char* nome) {
        return gravado(u"LCTOFISENT"_s, QLatin1String(nome),
                       u"CODIGOEMPRESA = 1 and CHAVELCTOFISENT = %1"_s.arg(chave));
    }
};

TEST_F(LivroEntrada, DescriptionsClassOperationsAndMenuAction) {
    for (const char* classe : {"TVorbDMLctoFisEnt", "TVorbDCLctoFisEnt"}) {
        const DescricaoModulo* descricao = DescricoesRegistradas().procurar(QLatin1String(classe));
        ASSERT_NE(descricao, nullptr) << classe;
        EXPECT_EQ(descricao->validar(Nutildicionario::Dicionario()), QStringList()) << classe;
        EXPECT_EQ(descricao->campos().size(), 62u) << classe;
        EXPECT_EQ(Nutilform::ChavePrimaria(QLatin1String(classe)).toStdString(),
                  "CODIGOEMPRESA;CHAVELCTOFISENT");
        EXPECT_EQ(Nutilform::PegarVerificaSelecao(QLatin1String(classe)).toStdString(),
                  "CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL")
            << classe;
    }
    EXPECT_EQ(Nutilform::PegarTipoObjeto(u"TVorbDMLctoFisEnt"_s), 1);
    EXPECT_EQ(Nutilform::PegarTipoObjeto(u"TVorbDCLctoFisEnt"_s), 2);

    TnActionList outros;
    Nutilform::GerarPrincActions(outros, {}, TnPerModulos{TnPerModulos::ModuloHask});
    EXPECT_EQ(outros.FindAction(u"actTVorbDMLctoFisEnt"_s), nullptr);
    TnActionList lista;
    Nutilform::GerarPrincActions(lista, {}, TnPerModulos{TnPerModulos::ModuloVorb});
    int entradas = 0;
    for (int i = 0; i < lista.Count(); ++i)
        entradas += lista.Action(i).Name().compare(u"actTVorbDMLctoFisEnt"_s, Qt::CaseInsensitive) == 0;
    EXPECT_EQ(entradas, 1);
    const TnAction* acao = lista.FindAction(u"actTVorbDMLctoFisEnt"_s);
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->Category(), u"20 Movimentos\\10 Entradas"_s);
    EXPECT_EQ(acao->Caption(), u"Entradas"_s);
    EXPECT_EQ(acao->MenuIndex(), 10);
    EXPECT_EQ(acao->ImageIndex(), 100);
    EXPECT_EQ(acao->VerificaSelecao(), Nutilform::PegarVerificaSelecao(u"TVorbDMLctoFisEnt"_s));
    // The typists' rights the administration grants, without menu entries.
    for (const char* direito : {"DireitoLctoConferencia", "DireitoLctoSemChaveAcesso"}) {
        const TnAction* acaoDireito = lista.FindAction(QLatin1String(direito));
        ASSERT_NE(acaoDireito, nullptr) << direito;
        EXPECT_TRUE(acaoDireito->ControlaDireito()) << direito;
        EXPECT_FALSE(acaoDireito->CriarMenu()) << direito;
    }
}

TEST_F(LivroEntrada, StoredDocumentTakesItsKeyFromTheCompanysGenerator) {
    documento(Livro::Entrada, 5, QDate(2024, 3, 2));
    TVorbDMLctoFisEnt& entradas = livro();
    TnClientDataSet& cds = entradas.nClientDataSet();
    EXPECT_EQ(cds.RecordCount(), 1);

    cds.Append();
    EXPECT_EQ(cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt(), 6);  // provisional: the next free code
    preencher(cds, 123);
    EXPECT_EQ(cds.FieldByName(u"DATAEMISSAO").AsDate(), QDate(2024, 3, 10));  // from the entry date
    cds.Post();
    EXPECT_EQ(cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt(), 6);
    EXPECT_EQ(coluna(6, "NUMERONF").toLongLong(), 123);
    EXPECT_EQ(coluna(6, "ESPECIENF"), QVariant(u"NF"_s));
    EXPECT_EQ(coluna(6, "ORIGEMDADO"), QVariant());  // a stamp the framework never imports
    EXPECT_EQ(cds.FieldByName(u"ORIGEMDADO").AsInteger(), 2);
    EXPECT_FALSE(cds.FieldByName(u"DATAHORALCTOFIS").IsNull());
    EXPECT_EQ(coluna(6, "CONCILIADA"), QVariant(u"0"_s));
    EXPECT_EQ(coluna(6, "MODALIDADEFRETE").toInt(), 9);

    // Another user took generator values meanwhile: the provisional key was only shown, the
    // stored one is the generator's.
    Nutilsequence::PegarProximaSequenceEmpresa(u"DYN_GENCHAVELCTOFISENT(CODIGOEMPRESA)"_s, empresa,
                                               u"LCTOFISENT"_s, u"CHAVELCTOFISENT"_s);
    cds.Append();
    EXPECT_EQ(cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt(), 7);
    preencher(cds, 124);
    cds.Post();
    EXPECT_EQ(cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt(), 8);
    EXPECT_EQ(coluna(8, "NUMERONF").toLongLong(), 124);
    EXPECT_EQ(coluna(7, "NUMERONF"), QVariant());

    cds.Append();
    EXPECT_EQ(cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt(), 9);  // counted on from the stored key
    cds.Cancel();
    entradas.Refresh();
    cds.Append();
    EXPECT_EQ(cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt(), 9);  // read again from the table
    cds.Cancel();
}

TEST_F(LivroEntrada, ANewDocumentBelongsToTheSelectedCompanyAndEstablishment) {
    nDMSelecao().DefinirEstab(2);
    TnClientDataSet& cds = livro().nClientDataSet();
    cds.Append();
    EXPECT_EQ(cds.FieldByName(u"CODIGOEMPRESA").AsInteger(), empresa);
    EXPECT_EQ(cds.FieldByName(u"CODIGOESTAB").AsInteger(), 2);
    preencher(cds, 55);
    cds.Post();
    EXPECT_EQ(coluna(cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt(), "CODIGOESTAB").toInt(), 2);
}

TEST_F(LivroEntrada, ADocumentWithoutItsRequiredFieldsIsNotStored) {
    TnClientDataSet& cds = livro().nClientDataSet();
    for (const char* campo : {"CODIGOPESSOA", "NUMERONF", "MEIOPAGAMENTO"}) {
        cds.Append();
        preencher(cds, 1);
        cds.FieldByName(QLatin1String(campo)).Clear();
        const Erro erro = erroDe([&] { cds.Post(); });
        EXPECT_EQ(erro.campo, QLatin1String(campo));
        cds.Cancel();
    }
    EXPECT_EQ(quantos(u"LCTOFISENT"_s, u"CHAVELCTOFISENT"_s), 0);
}

TEST_F(LivroEntrada, ImportedRowsKeepTheirKeyAndCancelledOnesNoValues) {
    TVorbDMLctoFisEnt& entradas = livro();
    entradas.SetImportacao(true);
    TnClientDataSet& cds = entradas.nClientDataSet();
    cds.Append();
    EXPECT_TRUE(cds.FieldByName(u"CHAVELCTOFISENT").IsNull());
    preencher(cds, 77);
    cds.FieldByName(u"CANCELADA").SetAsString(u"1"_s);
    cds.Post();
    const qint64 chave = cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt();
    EXPECT_EQ(chave, 1);
    EXPECT_EQ(coluna(chave, "VALORCONTABIL").toDouble(), 0.0);
    EXPECT_EQ(cds.FieldByName(u"ORIGEMDADO").AsInteger(), 3);
}

TEST_F(LivroEntrada, SintegraAndIpiOptionOfTheDocumentsEstablishment) {
    nDMConexao().ExecuteCommand(u"insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB) values (1, 1)"_s);
    TVorbDMLctoFisEnt& entradas = livro();
    for (const auto& [usa, esperado] :
         {std::pair{1, false}, std::pair{2, true}, std::pair{3, false}, std::pair{4, true}}) {
        nDMConexao().ExecuteCommand(u"update CFGESTABFIS set USASINTEGRA = :p"_s, {usa});
        AtualizarConfiguracaoEstabFis(empresa, estab);
        EXPECT_EQ(entradas.UsaSINTEGRA(), esperado) << usa;
    }

    // The newest option row not after the start of the period decides, even a closing one.
    nDMConexao().ExecuteCommand(
        u"insert into OPCAOIPI (CODIGOEMPRESA, CODIGOESTAB, DATAIPI, APURAIPI) values (1, 1, :d, '1')"_s,
        {QDate(2023, 1, 1)});
    nDMConexao().ExecuteCommand(
        u"insert into OPCAOIPI (CODIGOEMPRESA, CODIGOESTAB, DATAIPI, APURAIPI) values (1, 1, :d, '0')"_s,
        {QDate(2024, 2, 1)});
    nDMConexao().ExecuteCommand(
        u"insert into OPCAOIPI (CODIGOEMPRESA, CODIGOESTAB, DATAIPI, APURAIPI) values (1, 1, :d, '1')"_s,
        {QDate(2024, 4, 1)});
    TnClientDataSet& cds = entradas.nClientDataSet();
    cds.Append();
    preencher(cds, 1);
    EXPECT_FALSE(entradas.OptanteIPI());
    // Read once per company, establishment and period start.
    nDMConexao().ExecuteCommand(u"update OPCAOIPI set APURAIPI = '1'"_s);
    EXPECT_FALSE(entradas.OptanteIPI());
    nDMSelecao().DefinirPeriodo(QDate(2024, 4, 1), QDate(2024, 4, 30));
    EXPECT_TRUE(entradas.OptanteIPI());
    cds.Cancel();
}

TEST_F(LivroEntrada, SelectionBoundsAreReadOnceAndPatrimonyNeedsItsModule) {
    TVorbDMLctoFisEnt& entradas = livro();
    EXPECT_EQ(entradas.GetDataInicialSelecao(), QDate(2024, 3, 1));
    EXPECT_EQ(entradas.GetDataFinalSelecao(), QDate(2024, 3, 31));
    nDMSelecao().DefinirPeriodo(QDate(2024, 5, 1), QDate(2024, 5, 31));
    EXPECT_EQ(entradas.GetDataInicialSelecao(), QDate(2024, 3, 1));
    EXPECT_FALSE(entradas.ControlaPatrimonio());
    EXPECT_EQ(entradas.GetOrigemLctoFis(), u"ME"_s);
}

}  // namespace

#include "books/entry/VorbDMLctoFisImposto.h"

namespace {

class LinhasDoLivro : public LivroEntrada {
  protected:
    void SetUp() override {
        LivroEntrada::SetUp();
        natureza({.cfop = 1102});
        natureza({.cfop = 1933, .icms = true, .iss = true, .tabelaContabil = 3});
    }
    static void linha(TVorbDMLctoFisImposto& grade, int cfop, int tipo, double contabil, double isentas = 0) {
        lancarLinhaImposto(grade, {.cfop = cfop,
                                   .contabil = contabil,
                                   .tipo = tipo,
                                   .isentas = isentas,
                                   .tabela = cfop == 1933 ? QVariant(3) : QVariant()});
    }
};

TEST_F(LinhasDoLivro, TheDocumentsGridLinesAreStoredWithItAndLoadedBack) {
    TVorbDMLctoFisEnt& entradas = livro();
    entradas.SetVisual(true);
    TVorbDMLctoFisImposto& grade = entradas.PegarDMLctoFisImposto();
    EXPECT_EQ(grade.OrigemLcto(), QLatin1Char('A'));
    TnClientDataSet& cds = entradas.nClientDataSet();
    cds.Append();
    preencher(cds, 321);
    linha(grade, 1102, 1, 1000.25);
    linha(grade, 1933, 3, 500);
    cds.Post();
    const qint64 chave = cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt();
    auto gravadas = linhasCFOP(Livro::Entrada, chave);
    ASSERT_EQ(gravadas.size(), 2u);
    EXPECT_EQ(gravadas[0][0].toInt(), 1102);
    EXPECT_EQ(gravadas[0][3].toDouble(), 1000.25);
    EXPECT_EQ(gravadas[1][9].toInt(), 3);
    EXPECT_EQ(gravadas[1][11].toDate(), QDate(2024, 3, 10));
    EXPECT_TRUE(entradas.TemTabelaContabil());

    // Changed on the screen, the document's lines are replaced.
    grade.nClientDataSet().First();
    grade.nClientDataSet().Delete();
    cds.Edit();
    cds.Post();
    gravadas = linhasCFOP(Livro::Entrada, chave);
    ASSERT_EQ(gravadas.size(), 1u);
    EXPECT_EQ(gravadas[0][0].toInt(), 1933);

    // Coming back to the document loads its stored lines, unchanged.
    entradas.LimparLctoFisCFOP();
    EXPECT_TRUE(grade.nClientDataSet().IsEmpty());
    entradas.CarregarLctoFisCFOP(true);
    EXPECT_EQ(grade.nClientDataSet().RecordCount(), 1);
    EXPECT_EQ(grade.nClientDataSet().ChangeCount(), 0);
    EXPECT_EQ(grade.TotalNF(), 1500.25);
    EXPECT_EQ(grade.TotalValorContabil(), 500.0);
}

TEST_F(LinhasDoLivro, ALineTheRecordRefusesIsReportedOnTheGridsField) {
    TVorbDMLctoFisEnt& entradas = livro();
    entradas.SetVisual(true);
    TVorbDMLctoFisImposto& grade = entradas.PegarDMLctoFisImposto();
    TnClientDataSet& cds = entradas.nClientDataSet();
    cds.Append();
    preencher(cds, 322);
    linha(grade, 1102, 1, 100, -1);
    const Erro erro = erroDe([&] { cds.Post(); });
    EXPECT_EQ(erro.campo, u"ISENTASIMPOSTO"_s);
    EXPECT_EQ(erro.mensagem, u"O Isentas Imposto deve ser igual ou superior a zero!"_s);
    EXPECT_EQ(grade.Ed().Focado(), u"IsentasImposto"_s);
    EXPECT_EQ(quantos(u"LCTOFISENTCFOP"_s, u"CODIGOCFOP"_s), 0);
}

}  // namespace
