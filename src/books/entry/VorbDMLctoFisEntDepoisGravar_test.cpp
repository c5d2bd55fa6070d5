#include <gtest/gtest.h>

#include "books/entry/LctoFisTeste_test.h"
#include "books/entry/VorbDMLctoFisEnt.h"
#include "books/entry/VorbDMLctoFisImposto.h"
#include "framework/data/Selecao.h"
#include "framework/fiscal/OpcaoVigente.h"

using namespace Qt::StringLiterals;

namespace {

class DepoisGravar : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        nDMSelecao().DefinirEmpresa(empresa);
        nDMSelecao().DefinirEstab(estab);
        nDMSelecao().DefinirPeriodo(QDate(2018, 1, 1), QDate(2024, 12, 31));
        for (const int cfop : {1102, 1556, 2551, 1933})
            natureza({.cfop = cfop, .tabelaContabil = cfop == 1933 ? 7 : 12});
        nDMConexao().ExecuteCommand(
            u"update CFOP set DETALHARITEMNF = '1', DETALHARDUPLICATA = '1' where CODIGOCFOP = 1102"_s);
    }
    TVorbDMLctoFisEnt& livro() {
        auto* modulo = Nutilform::CriarDM<TVorbDMLctoFisEnt>();
        if (!modulo) throw std::runtime_error("livro não criado");
        modulo->Configurar();
        modulo->SetVisual(true);
        return *modulo;
    }
    static void linha(TVorbDMLctoFisImposto& grade, int cfop, int tabela = 0) {
        lancarLinhaImposto(grade,
                           {.cfop = cfop, .contabil = 100, .tabela = tabela ? QVariant(tabela) : QVariant()});
    }
    // A new document with these lines, stored as the screen stores it.
    qint64 gravar(TVorbDMLctoFisEnt& entradas, const QList<int>& cfops, const QDate& data,
                  const char* modelo = "01", const char* cancelada = "0") {
        TnClientDataSet& cds = entradas.nClientDataSet();
        cds.Append();
        entradas.LimparLctoFisCFOP();
        cds.FieldByName(u"CODIGOEMPRESA").SetAsInteger(empresa);
        cds.FieldByName(u"CODIGOESTAB").SetAsInteger(estab);
        cds.FieldByName(u"CODIGOPESSOA").SetAsInteger(pessoa);
        cds.FieldByName(u"NUMERONF").SetValue(++numero_);
        cds.FieldByName(u"ESPECIENF").SetText(u"NF"_s);
        cds.FieldByName(u"DATALCTOFIS").SetValue(data);
        cds.FieldByName(u"CDMODELO").SetAsString(QLatin1String(modelo));
        cds.FieldByName(u"CANCELADA").SetAsString(QLatin1String(cancelada));
        cds.FieldByName(u"VALORCONTABIL").SetAsFloat(100.0 * cfops.size());
        for (const char* campo : {"BASECALCULOIPI", "VALORIPI", "ISENTASIPI", "OUTRASIPI"})
            cds.FieldByName(QLatin1String(campo)).SetAsFloat(0);
        cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA").SetAsInteger(1);
        cds.FieldByName(u"MEIOPAGAMENTO").SetAsInteger(90);
        for (const int cfop : cfops) linha(entradas.PegarDMLctoFisImposto(), cfop, cfop == 1933 ? 7 : 0);
        cds.Post();
        return cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt();
    }
    int numero_ = 700;
};

// The SPED records are asked for only of a SPED filer, C113 and C191 only when its profile
// reports them; a SINTEGRA filer's model follows its document type (1 here).
TEST_F(DepoisGravar, TheDocumentAsksForTheDetailRecordsOfItsLinesModelAndDate) {
    natureza({.cfop = 1201});
    const QString item = u"TVorbDMLctoFisEntProduto"_s;
    const QString duplicata = u"TVorbDMDuplicataEnt"_s;
    const QString c113 = u"TVorbDMLctoFisEntSPEDC113"_s;
    const QString c191 = u"TVorbDMLctoFisEntSPEDC191"_s;
    const QString d500 = u"TVorbDMLctoFisEntSPEDD500"_s;
    enum class Perfil { Sintegra, SPED, SPEDC113, SPEDC191 };
    struct Caso {
        Perfil perfil;
        QList<int> cfops;
        const char* modelo;
        QDate data;
        QStringList pede;
        QStringList naoPede;
        bool ativo;
    };
    const Caso casos[] = {
        {Perfil::SPED, {1102}, "01", QDate(2019, 5, 2), {item, duplicata}, {c191, d500}, false},
        {Perfil::SPEDC191, {1556}, "55", QDate(2018, 12, 31), {}, {item, c191}, false},
        {Perfil::SPEDC191, {1556}, "55", QDate(2019, 1, 1), {c191}, {item}, false},
        {Perfil::SPED, {1556}, "55", QDate(2019, 1, 1), {}, {c191}, false},
        {Perfil::Sintegra, {1556}, "55", QDate(2019, 1, 1), {}, {c191}, false},
        {Perfil::SPED, {1556, 2551}, "21", QDate(2019, 1, 1), {d500}, {c191}, true},
        {Perfil::Sintegra, {1556}, "21", QDate(2019, 1, 1), {}, {d500}, false},
        {Perfil::SPEDC113, {1201}, "55", QDate(2024, 3, 10), {c113}, {}, false},
        {Perfil::SPED, {1201}, "55", QDate(2024, 3, 10), {}, {c113}, false},
        {Perfil::SPEDC113, {1102}, "55", QDate(2024, 3, 10), {}, {c113}, false},
    };
    TVorbDMLctoFisEnt& entradas = livro();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(caso.perfil) << " " << caso.modelo << " "
                                        << caso.data.toString(Qt::ISODate).toStdString());
        if (caso.perfil == Perfil::Sintegra)
            semSPED();
        else
            operanteSPED({.c113 = caso.perfil == Perfil::SPEDC113, .c191 = caso.perfil == Perfil::SPEDC191});
        gravar(entradas, caso.cfops, caso.data, caso.modelo);
        for (const QString& pede : caso.pede)
            EXPECT_TRUE(entradas.DetalhesDocumento().contains(pede)) << pede.toStdString();
        for (const QString& nao : caso.naoPede)
            EXPECT_FALSE(entradas.DetalhesDocumento().contains(nao)) << nao.toStdString();
        EXPECT_EQ(entradas.AbrirTelasCloud().contains(u"THobbDMPATBEM"_s), caso.ativo);
        // The web list names the SPED records only to a SPED filer.
        EXPECT_EQ(entradas.AbrirTelasCloud().contains(c191), caso.perfil != Perfil::Sintegra);
        EXPECT_EQ(entradas.AbrirTelasCloud().value(c191).toBool(), caso.pede.contains(c191));
    }
}

// In Minas Gerais the exempt and other amounts are detailed per CFOP only when the option in force
// says the state return details them.
TEST_F(DepoisGravar, AMinasGeraisDocumentAsksForTheDetailOfOtherAmountsOnlyWhenTheOptionDetailsThem) {
    nDMConexao().ExecuteCommand(u"update ESTAB set SIGLAESTADO = 'MG'"_s);
    const QString detalhe = u"TVorbDMLctoFisEntCFOPICMSMG"_s;
    TVorbDMLctoFisEnt& entradas = livro();
    for (const char* detalha : {"0", "1"}) {
        SCOPED_TRACE(detalha);
        nDMConexao().ExecuteCommand(u"delete from OPCAOICMSMG"_s);
        nDMConexao().ExecuteCommand(
            u"insert into OPCAOICMSMG (CODIGOEMPRESA, CODIGOESTAB, DATAICMSMG, APURAICMSMG, "
            "DETALHAOUTROSIMPOSTOS) values (:pEmpresa, :pEstab, :pData, '1', :pDetalha)"_s,
            {empresa, estab, QDate(2024, 1, 1), QLatin1String(detalha)});
        vorb::fiscal::AvisarOpcaoAlterada();
        gravar(entradas, {1102}, QDate(2024, 3, 10));
        EXPECT_EQ(entradas.DetalhesDocumento().contains(detalhe), *detalha == '1');
    }
}

TEST_F(DepoisGravar, RemovedAndChangedAccountingTablesAreKeptForTheClearing) {
    TVorbDMLctoFisEnt& entradas = livro();
    TVorbDMLctoFisImposto& grade = entradas.PegarDMLctoFisImposto();
    TnClientDataSet& cds = entradas.nClientDataSet();
    const qint64 chave = gravar(entradas, {1933}, QDate(2024, 3, 10));
    nDMConexao().ExecuteCommand(
        u"update LCTOFISENTCFOP set CODIGOTABCTBFIS = 12 where CODIGOEMPRESA = 1 and CODIGOCFOP = 1933"_s);
    entradas.CarregarLctoFisCFOP(true);
    linha(grade, 1102, 12);
    linha(grade, 1556, 12);
    grade.nClientDataSet().MergeChangeLog();
    cds.Edit();
    cds.Post();
    EXPECT_TRUE(entradas.LstTabCtbLimparCtb().isEmpty());
    EXPECT_FALSE(entradas.TemAlteracaoTabCtb());

    // Two removed lines of table 12 name it once; a kept line that changed its table is told.
    entradas.CarregarLctoFisCFOP(true);
    TnClientDataSet& linhas = grade.nClientDataSet();
    for (linhas.First(); !linhas.Eof();)
        if (linhas.FieldByName(u"CodigoCFOP").AsInteger() == 1933) {
            linhas.Edit();
            linhas.FieldByName(u"CodigoTabCtbFis").SetAsInteger(7);
            linhas.Post();
            linhas.Next();
        } else {
            linhas.Delete();
        }
    cds.Edit();
    cds.Post();
    EXPECT_EQ(entradas.LstTabCtbLimparCtb(), QStringList{u"12"_s});
    EXPECT_TRUE(entradas.TemAlteracaoTabCtb());
    EXPECT_TRUE(entradas.TemTabelaContabil());
    ASSERT_EQ(linhasCFOP(Livro::Entrada, chave).size(), 1u);
}

TEST_F(DepoisGravar, AFailedStoreLeavesTheDocumentPostedAndTheLinesAsStored) {
    TVorbDMLctoFisEnt& entradas = livro();
    TnClientDataSet& cds = entradas.nClientDataSet();
    const qint64 chave = gravar(entradas, {1102}, QDate(2024, 3, 10));
    // A nature the establishment does not have is refused by the database.
    linha(entradas.PegarDMLctoFisImposto(), 1999);
    cds.Edit();
    cds.FieldByName(u"COMPLHIST").SetAsString(u"alterado"_s);
    const Erro erro = erroDe([&] { cds.Post(); });
    EXPECT_TRUE(erro.mensagem.startsWith(u"Não foi possível gravar as CFOPs.\n"_s))
        << erro.mensagem.toStdString();
    EXPECT_EQ(cds.State(), dsEdit);
    EXPECT_EQ(
        gravado(u"LCTOFISENT"_s, u"COMPLHIST"_s, u"CODIGOEMPRESA = 1 and CHAVELCTOFISENT = %1"_s.arg(chave))
            .toString(),
        u"alterado"_s);
    const auto linhas = linhasCFOP(Livro::Entrada, chave);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0][0].toInt(), 1102);
}

TEST_F(DepoisGravar, AnIssComplementStoresNoLinesAndAsksForNothing) {
    TVorbDMLctoFisEnt& entradas = livro();
    entradas.SetLctoISSCompl(true);
    const qint64 chave = gravar(entradas, {1102}, QDate(2024, 3, 10));
    EXPECT_TRUE(linhasCFOP(Livro::Entrada, chave).empty());
    EXPECT_TRUE(entradas.DetalhesDocumento().isEmpty());
}

}  // namespace
