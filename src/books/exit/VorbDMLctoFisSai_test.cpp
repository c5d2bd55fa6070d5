#include "books/exit/VorbDMLctoFisSai.h"

#include <gtest/gtest.h>

#include "books/document_utilities/VorbDPAjustaNotaCancelada.h"
#include "books/entry/LctoFisTeste_test.h"
#include "books/entry/VorbDMLctoFisImposto.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/Dicionario.h"
#include "framework/data/Selecao.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/fiscal/OpcaoVigente.h"
#include "framework/process/TnDMPowerParam.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

class LivroSaida : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        selecionarMarco2024();
        natureza({.cfop = 5102});
        nDMConexao().ExecuteCommand(u"insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB) values (1, 1)"_s);
        AtualizarConfiguracaoEstabFis(empresa, estab);
    }
    TVorbDMLctoFisSai& livro() {
        auto* modulo = Nutilform::CriarDM<TVorbDMLctoFisSai>();
        if (!modulo) throw std::runtime_error("livro não criado");
        modulo->Configurar();
        modulo->SetVisual(true);
        return *modulo;
    }
    // A new exit typed as the screen would: the number taken as proposed, one tax line of its
    // whole value.
    static TnClientDataSet& novo(TVorbDMLctoFisSai& saidas, double valor = 1000) {
        TnClientDataSet& cds = saidas.nClientDataSet();
        cds.Append();
        cds.FieldByName(u"CODIGOPESSOA").SetAsInteger(pessoa);
        saidas.nClientDataSetNUMERONFDefIntEnter(cds.FieldByName(u"NUMERONF"));
        cds.FieldByName(u"ESPECIENF").SetText(u"NF"_s);
        cds.FieldByName(u"DATALCTOFIS").SetValue(QDate(2024, 3, 10));
        cds.FieldByName(u"VALORCONTABIL").SetAsFloat(valor);
        cds.FieldByName(u"MEIOPAGAMENTO").SetAsInteger(90);
        linha(saidas.PegarDMLctoFisImposto(), 5102, valor);
        return cds;
    }
    static void linha(TVorbDMLctoFisImposto& grade, int cfop, double contabil) {
        lancarLinhaImposto(grade, {.cfop = cfop, .contabil = contabil, .zerarValores = true});
    }
    static QVariant coluna(qint64 chave, const char* nome) {
        return gravado(u"LCTOFISSAI"_s, QLatin1String(nome),
                       u"CODIGOEMPRESA = 1 and CHAVELCTOFISSAI = %1"_s.arg(chave));
    }
    static int documentos() { return quantos(u"LCTOFISSAI"_s, u"CHAVELCTOFISSAI"_s); }
};

TEST_F(LivroSaida, DescriptionsClassOperationsAndMenuAction) {
    for (const char* classe :
         {"TVorbDMLctoFisSai", "TVorbDCLctoFisSai", "TVorbDMLctoFisSaiCFOP", "TVorbDCLctoFisSaiCFOP"}) {
        const DescricaoModulo* descricao = DescricoesRegistradas().procurar(QLatin1String(classe));
        ASSERT_NE(descricao, nullptr) << classe;
        EXPECT_EQ(descricao->validar(Nutildicionario::Dicionario()).join(u'\n').toStdString(), "") << classe;
    }
    const DescricaoModulo* saidas = DescricoesRegistradas().procurar(u"TVorbDMLctoFisSai"_s);
    EXPECT_EQ(saidas->campos().size(), 66u);
    EXPECT_EQ(saidas->campos().at(5).nome(), u"NUMERONFFINAL"_s);
    EXPECT_EQ(saidas->procurarCampo(u"CODIGOPESSOA"_s)->definicao().DisplayLabel(), u"Cliente"_s);
    EXPECT_EQ(saidas->procurarCampo(u"CHAVELCTOFISSAI"_s)->definicao().NomeSequence(),
              u"DYN_GENCHAVELCTOFISSAI(CODIGOEMPRESA)"_s);
    EXPECT_EQ(Nutilform::ChavePrimaria(u"TVorbDMLctoFisSai"_s).toStdString(),
              "CODIGOEMPRESA;CHAVELCTOFISSAI");
    TnActionList lista;
    Nutilform::GerarPrincActions(lista, {}, TnPerModulos{TnPerModulos::ModuloVorb});
    const TnAction* acao = lista.FindAction(u"actTVorbDMLctoFisSai"_s);
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->Category(), QString::fromUtf8("20 Movimentos\\20 Saídas"));
    EXPECT_EQ(acao->Caption(), u"Saídas"_s);
    EXPECT_EQ(acao->MenuIndex(), 10);
    EXPECT_EQ(acao->ImageIndex(), 217);
    // Widths of the typed document, set before the screen is configured.
    TVorbDMLctoFisSai& aberto = livro();
    for (const auto& [campo, largura] : {std::pair{u"NUMERONFFINAL", 13}, std::pair{u"SUBSERIENF", 9},
                                         std::pair{u"VALORCONTABIL", 15}, std::pair{u"OUTRASIPI", 15}})
        EXPECT_EQ(aberto.nClientDataSet().FieldByName(campo).DisplayWidth(), largura);
}

// The stored row takes the generator's key and the typed range; its lines go to LCTOFISSAICFOP;
// the next number counts on from the stored final number without reading the table again.
TEST_F(LivroSaida, AnExitIsStoredWithItsNumberRangeAndItsTaxLines) {
    documento(Livro::Saida, 5, QDate(2024, 3, 2));
    nDMConexao().ExecuteCommand(u"update LCTOFISSAI set NUMERONF = 99, NUMERONFFINAL = 99"_s);
    TVorbDMLctoFisSai& saidas = livro();
    TnClientDataSet& cds = novo(saidas);
    EXPECT_EQ(cds.FieldByName(u"CHAVELCTOFISSAI").AsLargeInt(), 6);
    EXPECT_EQ(cds.FieldByName(u"NUMERONF").AsLargeInt(), 100);
    saidas.nClientDataSetNUMERONFFINALDefIntEnter(cds.FieldByName(u"NUMERONFFINAL"));
    EXPECT_EQ(cds.FieldByName(u"NUMERONFFINAL").AsLargeInt(), 100);
    cds.FieldByName(u"NUMERONFFINAL").SetText(u"1.05"_s);  // "." is dropped
    cds.Post();
    EXPECT_EQ(coluna(6, "NUMERONFFINAL").toLongLong(), 105);
    EXPECT_EQ(coluna(6, "CONTRIBUINTE"), QVariant(u"0"_s));
    EXPECT_EQ(gravado(u"LCTOFISSAICFOP"_s, u"CODIGOCFOP;VALORCONTABILIMPOSTO;DATALCTOFIS"_s,
                      u"CODIGOEMPRESA = 1 and CHAVELCTOFISSAI = 6"_s)
                  .toList()
                  .value(0)
                  .toInt(),
              5102);
    EXPECT_EQ(saidas.UltimoNumeroNF(), 105);

    // Table changed behind the book: the counter is the book's own.
    nDMConexao().ExecuteCommand(u"update LCTOFISSAI set NUMERONFFINAL = 500 where CHAVELCTOFISSAI = 5"_s);
    novo(saidas);
    EXPECT_EQ(cds.FieldByName(u"NUMERONF").AsLargeInt(), 106);
    EXPECT_EQ(cds.FieldByName(u"CHAVELCTOFISSAI").AsLargeInt(), 7);
    cds.FieldByName(u"NUMERONFFINAL").Clear();
    cds.Post();  // a single document is a range of one
    EXPECT_EQ(coluna(7, "NUMERONFFINAL").toLongLong(), 106);
    saidas.Refresh();
    novo(saidas);
    EXPECT_EQ(cds.FieldByName(u"NUMERONF").AsLargeInt(), 501);  // read again after a refresh
    cds.Cancel();
}

TEST_F(LivroSaida, TheCustomersContributorFlag) {
    struct Caso {
        const char* contribuinte;  // the customer's stored flag (null: none)
        const char* inscricao;
        const char* tipo;
        const char* esperado;
    };
    const Caso casos[] = {
        {nullptr, "ISENTO", "1", "0"}, {nullptr, "123.456", "1", "1"}, {nullptr, "123456", "4", "0"},
        {"1", nullptr, "4", "1"},      {"0", "123456", "1", "0"},      {nullptr, nullptr, "1", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.inscricao << " " << c.tipo);
        nDMConexao().ExecuteCommand(u"update PESSOA set CONTRIBUINTE = :c, INSCRESTAD = :i, TIPOINSCR = :t"_s,
                                    {c.contribuinte ? QVariant(QLatin1String(c.contribuinte)) : QVariant(),
                                     c.inscricao ? QVariant(QLatin1String(c.inscricao)) : QVariant(),
                                     c.tipo ? QVariant(QString::fromLatin1(c.tipo).toInt()) : QVariant()});
        TVorbDMLctoFisSai& saidas = livro();
        TnClientDataSet& cds = novo(saidas);
        saidas.nClientDataSetCONTRIBUINTEDefIntEnter(cds.FieldByName(u"CONTRIBUINTE"));
        EXPECT_EQ(cds.FieldByName(u"CONTRIBUINTE").AsString(), QLatin1String(c.esperado));
        cds.Cancel();
        Nutilform::DestruirTodosDM();
    }
}

// Typed from a Reducao Z, every stored row belongs to it; the book is told when the last coupon of
// the batch is stored.
TEST_F(LivroSaida, ABatchTypedFromAReducaoZ) {
    TVorbDMLctoFisSai& saidas = livro();
    saidas.SetNumeroReducaoZ(57);
    saidas.SetCupomFinal(2);
    int fechou = 0;
    saidas.SetFecharTela([&fechou] { ++fechou; });
    TnClientDataSet& cds = novo(saidas);
    cds.FieldByName(u"CODIGOREDUCAOZ").SetAsInteger(3);
    cds.Post();
    EXPECT_EQ(coluna(cds.FieldByName(u"CHAVELCTOFISSAI").AsLargeInt(), "CODIGOREDUCAOZ").toInt(), 57);
    EXPECT_EQ(fechou, 0);
    novo(saidas);
    EXPECT_EQ(cds.FieldByName(u"NUMERONF").AsLargeInt(), 2);
    cds.Post();
    EXPECT_EQ(fechou, 1);
    saidas.SetNumeroReducaoZ(0);
    novo(saidas);
    cds.FieldByName(u"CODIGOREDUCAOZ").SetAsInteger(3);
    cds.Post();
    EXPECT_EQ(coluna(cds.FieldByName(u"CHAVELCTOFISSAI").AsLargeInt(), "CODIGOREDUCAOZ").toInt(), 3);
}

// A change of model on a SPED filer's document drops the keys the new model has not.
TEST_F(LivroSaida, AChangeOfModelClearsTheKeysTheModelHasNot) {
    operanteSPED();
    struct Caso {
        const char* modelo;
        bool chaveNFe;
        bool chaveNFSe;
        bool sat;
    };
    for (const Caso& c :
         {Caso{"01", false, false, false}, Caso{"59", true, false, true}, Caso{"99", true, true, false}}) {
        SCOPED_TRACE(c.modelo);
        TVorbDMLctoFisSai& saidas = livro();
        TnClientDataSet& cds = novo(saidas);
        cds.FieldByName(u"CDMODELO").SetAsString(u"55"_s);
        cds.FieldByName(u"CHAVENFESAI").SetAsString(QString(44, u'1'));
        cds.FieldByName(u"CHAVENFESAIREF").SetAsString(QString(44, u'2'));
        cds.FieldByName(u"CHAVENFSESAI").SetAsString(QString(50, u'3'));
        cds.FieldByName(u"CODIGOSAT").SetAsInteger(1);
        cds.FieldByName(u"CDMODELO").SetAsString(QLatin1String(c.modelo));
        EXPECT_EQ(!cds.FieldByName(u"CHAVENFESAI").IsNull(), c.chaveNFe);
        EXPECT_EQ(!cds.FieldByName(u"CHAVENFESAIREF").IsNull(), c.chaveNFe);
        EXPECT_EQ(!cds.FieldByName(u"CHAVENFSESAI").IsNull(), c.chaveNFSe);
        EXPECT_EQ(!cds.FieldByName(u"CODIGOSAT").IsNull(), c.sat);
        cds.Cancel();
        Nutilform::DestruirTodosDM();
    }
}

// Through the module's own bindings, as in the entry book: the IPI fields share out the lines'
// ICMS total as the CFOP's IPI rule and destination say; a stored line's CFOP suggests model,
// SINTEGRA type and history, which the next document does not inherit; a history chosen anew
// replaces the complement.
TEST_F(LivroSaida, IpiValuesAndTheCfopsSuggestionsAsInTheEntryBook) {
    struct Caso {
        int cfop;
        const char* regra;  // REGRABASEIPI; null: none
        int destino;        // DESTINODIFIPI
        double base;        // typed; negative: taken as suggested on entering
        double valor;       // typed; negative: taken as suggested
        double isentas;
        double outras;
    };
    const Caso casos[] = {
        {5101, nullptr, 0, 60, 30, 10, 0}, {5103, nullptr, 2, 60, 30, 0, 10},
        {5104, nullptr, 1, 60, -1, 0, 0},  // the suggested tax takes all that is left
        {5105, "0", 1, -1, -1, 100, 0},    // no base: all of it exempt
        {5106, "0", 2, -1, -1, 0, 100},    // no base: all of it other
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cfop);
        natureza({.cfop = c.cfop});
        nDMConexao().ExecuteCommand(u"update CFOP set APURAIPI = '1' where CODIGOCFOP = :c"_s, {c.cfop});
        nDMConexao().ExecuteCommand(
            u"insert into CFGCFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, REGRABASEIPI, "
            "DESTINODIFIPI, CODIGOHISTFIS, CODIGOTIPODCTOSINTEGRA, CDMODELO) "
            "values (1, 1, :c, :r, :d, 7, 22, '55')"_s,
            {c.cfop, c.regra ? QVariant(QLatin1String(c.regra)) : QVariant(), c.destino});
        TVorbDMLctoFisSai& saidas = livro();
        TnClientDataSet& cds = saidas.nClientDataSet();
        cds.Append();
        cds.FieldByName(u"VALORCONTABIL").SetAsFloat(100);
        linha(saidas.PegarDMLctoFisImposto(), c.cfop, 100);
        const auto entrar = [&cds](const char16_t* nome, double digitado = -1) -> TnField& {
            TnField& campo = cds.FieldByName(nome);
            campo.DoEnter();
            if (digitado >= 0) campo.SetAsFloat(digitado);
            campo.DoExit();
            return campo;
        };
        entrar(u"BASECALCULOIPI", c.base);
        entrar(u"VALORIPI", c.valor);
        EXPECT_DOUBLE_EQ(entrar(u"ISENTASIPI").AsFloat(), c.isentas);
        EXPECT_DOUBLE_EQ(entrar(u"OUTRASIPI").AsFloat(), c.outras);
        EXPECT_DOUBLE_EQ(cds.FieldByName(u"BASECALCULOIPI").AsFloat() +
                             cds.FieldByName(u"VALORIPI").AsFloat() + c.isentas + c.outras,
                         100);

        EXPECT_EQ(entrar(u"CDMODELO").AsString(), u"55"_s);
        cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA").Clear();  // a new exit starts with a type
        EXPECT_EQ(entrar(u"CODIGOTIPODCTOSINTEGRA").AsInteger(), 22);
        TnField& historico = entrar(u"CODIGOHISTFIS");
        EXPECT_EQ(historico.AsInteger(), 7);
        {
            // The history register lives in another subsystem: its description is empty here.
            RespostasDialogo respostas;
            respostas.responder(u"Não"_s, u"Deseja atualizar o 'Complemento' ?"_s);
            cds.FieldByName(u"COMPLHIST").SetAsString(u"digitado"_s);
            historico.DoExit();
            EXPECT_EQ(cds.FieldByName(u"COMPLHIST").AsString(), u"digitado"_s);
        }
        cds.Cancel();
        saidas.LimparLctoFisCFOP();
        cds.Append();
        for (const char16_t* nome : {u"CDMODELO", u"CODIGOHISTFIS"})
            EXPECT_TRUE(entrar(nome).IsNull()) << QString::fromUtf16(nome).toStdString();
        cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA").Clear();
        EXPECT_TRUE(entrar(u"CODIGOTIPODCTOSINTEGRA").IsNull());
        cds.Cancel();
        Nutilform::DestruirTodosDM();
    }
}

TEST_F(LivroSaida, AWrongExitIsRefusedOnTheFieldToCorrect) {
    nDMConexao().ExecuteCommand(
        u"insert into LCTOFISSAIREDUCAOZ (CODIGOEMPRESA, "
        "CODIGOREDUCAOZ, CODIGOESTAB, CODIGOIMPRESSORAFISCAL, "
        "DATALCTOFIS, CONTADORREDUCAOZ, CONTADORREINICIOOPERACAO, "
        "DATAHORALCTOREDZ, ORIGEMDADO) values (1, 7, 1, "
        "1, :d, 1, 1, :h, 2)"_s,
        {QDate(2024, 3, 2), QDateTime(QDate(2024, 3, 2), QTime(20, 0))});
    struct Caso {
        const char* nome;
        std::function<void(TVorbDMLctoFisSai&)> errar;
        QString campo;
        QString mensagem;
    };
    const auto valor = [](const char* campo, const QVariant& v) {
        return [campo, v](TVorbDMLctoFisSai& livro) {
            livro.nClientDataSet().FieldByName(QLatin1String(campo)).SetValue(v);
        };
    };
    const std::vector<Caso> casos = {
        {"number zero", valor("NUMERONF", 0), u"NUMERONF"_s,
         u"O número do documento deve ser maior que zero!"_s},
        {"final below initial", valor("NUMERONFFINAL", 0), u"NUMERONFFINAL"_s,
         u"O número final do documento não deve ser menor que o inicial!"_s},
        {"ten-digit final number", valor("NUMERONFFINAL", Q_INT64_C(1234567890)), u"NUMERONFFINAL"_s,
         u"O número da Documento Fiscal deve conter até 9 caracteres."_s},
        {"no tax line", [](TVorbDMLctoFisSai& livro) { livro.LimparLctoFisCFOP(); }, u"CodigoCFOP"_s,
         u"É obrigatório detalhar ao menos um tipo de imposto."_s},
        {"SCP branch is the selected one",
         [](TVorbDMLctoFisSai& livro) {
             livro.nClientDataSet().FieldByName(u"CODIGOESTABSCP").SetAsInteger(estab);
         },
         u"CODIGOESTABSCP"_s,
         u"Atenção: O estabelecimento informado no campo Filial SCP não pode ser o mesmo da "
         "Filial selecionada."_s},
    };
    for (const Caso& caso : casos) {
        TVorbDMLctoFisSai& saidas = livro();
        TnClientDataSet& cds = novo(saidas);
        caso.errar(saidas);
        const Erro erro = erroDe([&] { cds.Post(); });
        EXPECT_EQ(erro.campo, caso.campo) << caso.nome;
        EXPECT_EQ(erro.mensagem, caso.mensagem) << caso.nome;
        EXPECT_EQ(cds.State(), dsInsert) << caso.nome;
        cds.Cancel();
        Nutilform::DestruirTodosDM();
    }
    EXPECT_EQ(documentos(), 1 - 1);

    // The date of a coupon of a Reducao Z stays; its other fields may change.
    TVorbDMLctoFisSai& saidas = livro();
    TnClientDataSet& cds = novo(saidas);
    cds.FieldByName(u"CODIGOREDUCAOZ").SetAsInteger(7);
    cds.Post();
    cds.Edit();
    cds.FieldByName(u"VALORCONTABIL").SetAsFloat(1000);
    cds.Post();
    cds.Edit();
    cds.FieldByName(u"DATALCTOFIS").SetValue(QDate(2024, 3, 11));
    const Erro erro = erroDe([&] { cds.Post(); });
    EXPECT_EQ(erro.campo, u"CODIGOTIPODCTOSINTEGRA"_s);
    EXPECT_EQ(erro.mensagem,
              u"Data do Cupom fiscal não pode ser alterado por este cadastro. "
              "Utilize o cadastro da Redução Z correspondente."_s);
    cds.Cancel();
}

// With the control on, the number must fall in an authorisation of the document's species,
// series and subseries, used from a day not after the document's.
TEST_F(LivroSaida, PrintingAuthorisationsGuardTheNumbers) {
    nDMConexao().ExecuteCommand(u"update CFGESTABFIS set USACONTROLEAIDF = '1'"_s);
    AtualizarConfiguracaoEstabFis(empresa, estab);
    inserirMunicipio(u"SC"_s, 1, u"Florianópolis"_s);
    nDMConexao().ExecuteCommand(
        u"insert into GRAFICA (CODIGOGRAFICA, NOMEGRAFICA, INSCRFEDERAL, SIGLAESTADO, "
        "CODIGOMUNIC) values (1, 'G', "
        "'11.222.333/0001-81', 'SC', 1)"_s);
    nDMConexao().ExecuteCommand(
        u"insert into TIPODCTOSINTEGRA (CODIGOTIPODCTOSINTEGRA, DESCRTIPODCTOSINTEGRA) values "
        "(1, 'Nota Fiscal')"_s);
    nDMConexao().ExecuteCommand(
        u"insert into AIDF (CODIGOEMPRESA, CODIGOESTAB, ESPECIEDOCFISCAL, SERIEDOCFISCAL, "
        "SUBSERIEINTERNO, "
        "SUBSERIEDOCFISCAL, DATAINICIOUTILDOCFISCAL, NUMEROAIDF, NUMEROINICIALDOCFISCAL, "
        "NUMEROFINALDOCFISCAL, CODIGOGRAFICA, CODIGOTIPODCTOSINTEGRA) values (1, 1, 'NF', '1', '00', "
        "null, :d, 'A1', 100, 200, 1, 1)"_s,
        {QDate(2024, 3, 10)});
    struct Caso {
        qint64 numero;
        const char* serie;
        QDate data;
        const char* mensagem;  // empty: stored
    };
    const Caso casos[] = {
        {300, "1", QDate(2024, 3, 10),
         "Não foi encontrada uma autorização (AIDF/AUPD) cadastrada para documentos fiscais que compreendam "
         "o "
         "número desta NF."},
        {150, "2", QDate(2024, 3, 10),
         "Não foi encontrada uma autorização (AIDF/AUPD) cadastrada para documentos fiscais com esta "
         "Espécie/Série/Subsérie."},
        {150, "1", QDate(2024, 3, 9),
         "A Data de Emissão deve ser maior ou igual a data de utilização da autorização (AIDF/AUPD) para "
         "emissão "
         "de documento fiscais."},
        {150, "1", QDate(2024, 3, 10), ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        TVorbDMLctoFisSai& saidas = livro();
        TnClientDataSet& cds = novo(saidas);
        cds.FieldByName(u"NUMERONF").SetValue(c.numero);
        cds.FieldByName(u"NUMERONFFINAL").SetValue(c.numero);
        cds.FieldByName(u"SERIENF").SetAsString(QLatin1String(c.serie));
        cds.FieldByName(u"DATALCTOFIS").SetValue(c.data);
        const Erro erro = erroDe([&] { cds.Post(); });
        EXPECT_EQ(erro.mensagem, QString::fromUtf8(c.mensagem));
        if (!erro.mensagem.isEmpty()) {
            EXPECT_EQ(erro.campo, u"NUMERONF"_s);
            cds.Cancel();
        }
        Nutilform::DestruirTodosDM();
    }
    // Leaving the number of a new document under a single authorisation fills what is empty.
    TVorbDMLctoFisSai& saidas = livro();
    TnClientDataSet& cds = saidas.nClientDataSet();
    cds.Append();
    cds.FieldByName(u"NUMERONF").SetValue(160);
    cds.FieldByName(u"ESPECIENF").SetAsString(u"CF"_s);
    saidas.nClientDataSetNUMERONFDefIntExit(cds.FieldByName(u"NUMERONF"));
    EXPECT_EQ(cds.FieldByName(u"ESPECIENF").AsString(), u"CF"_s);
    EXPECT_EQ(cds.FieldByName(u"SERIENF").AsString(), u"1"_s);
    cds.Cancel();
    // A fiscal coupon is never held against the authorisations.
    TnClientDataSet& cupom = novo(saidas);
    cupom.FieldByName(u"NUMERONF").SetValue(900);
    cupom.FieldByName(u"NUMERONFFINAL").SetValue(900);
    cupom.FieldByName(u"CODIGOTIPODCTOSINTEGRA").SetAsInteger(60);
    cupom.Post();
    EXPECT_EQ(documentos(), 2);
}

// Two exits of one establishment with the same number, species and series are repeated,
// whatever their customers.
TEST_F(LivroSaida, ARepeatedNumberIsOneDocumentWhateverTheCustomer) {
    nDMConexao().ExecuteCommand(
        u"insert into PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO) values (2, 'Outro', 'SC')"_s);
    TVorbDMLctoFisSai& saidas = livro();
    TnClientDataSet& cds = novo(saidas);
    cds.Post();
    novo(saidas);
    cds.FieldByName(u"NUMERONF").SetValue(1);
    cds.FieldByName(u"NUMERONFFINAL").SetValue(1);
    cds.FieldByName(u"CODIGOPESSOA").SetAsInteger(2);
    RespostasDialogo respostas;
    respostas.responder(u"Não"_s, u"duplicidade"_s);
    EXPECT_ANY_THROW(cds.Post());  // the user drops the typed document
    EXPECT_EQ(documentos(), 1);
    EXPECT_EQ(cds.State(), dsBrowse);
}

// After the provider stores a change: the customer reaches the document's duplicatas, the date
// the rows that hang on it.
TEST_F(LivroSaida, ChangesOfCustomerAndDateReachTheDuplicatas) {
    nDMConexao().ExecuteCommand(
        u"insert into PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO) values (2, 'Outro', 'SC')"_s);
    TVorbDMLctoFisSai& saidas = livro();
    TnClientDataSet& cds = novo(saidas);
    cds.Post();
    const qint64 chave = cds.FieldByName(u"CHAVELCTOFISSAI").AsLargeInt();
    nDMConexao().ExecuteCommand(
        u"insert into DUPLICATASAI (CODIGOEMPRESA, CODIGOESTAB, CHAVEDUPLICATASAI, CODIGOPESSOA, "
        "CHAVELCTOFISSAI, NUMERODUPLICATASAI, DATALCTOFIS) values (1, 1, 1, 1, :c, "
        "'1', :d)"_s,
        {chave, QDate(2024, 3, 10)});
    cds.Edit();
    cds.FieldByName(u"CODIGOPESSOA").SetAsInteger(2);
    cds.FieldByName(u"DATALCTOFIS").SetValue(QDate(2024, 3, 12));
    cds.Post();
    EXPECT_EQ(gravado(u"DUPLICATASAI"_s, u"CODIGOPESSOA"_s, u"CHAVEDUPLICATASAI = 1"_s).toInt(), 2);
    EXPECT_EQ(gravado(u"DUPLICATASAI"_s, u"DATALCTOFIS"_s, u"CHAVEDUPLICATASAI = 1"_s).toDate(),
              QDate(2024, 3, 12));
}

// What a stored exit asks for follows its CFOPs, model and state.
TEST_F(LivroSaida, TheStoredExitNamesTheDetailsItNeeds) {
    operanteSPED();
    nDMConexao().ExecuteCommand(u"update CFOP set DETALHARDUPLICATA = '1' where CODIGOCFOP = 5102"_s);
    TVorbDMLctoFisSai& saidas = livro();
    TnClientDataSet& cds = novo(saidas);
    cds.FieldByName(u"CDMODELO").SetAsString(u"02"_s);
    cds.Post();
    EXPECT_EQ(saidas.DetalhesDocumento(),
              (QStringList{"TVorbDMLctoFisSaiDetPessoaCupom", "TVorbDMLctoFisSaiComplReducaoZ",
                           "TVorbDMLctoFisSaiISS", "TVorbDMDuplicataSai"}));
    // The cancelled document asks for no duplicatas.
    cds.Edit();
    cds.FieldByName(u"CDSITUACAO").SetAsInteger(2);
    RespostasDialogo respostas;
    respostas.responder(u"Sim"_s, u"Cancelado"_s);
    cds.Post();
    EXPECT_FALSE(saidas.DetalhesDocumento().contains(u"TVorbDMDuplicataSai"_s));
    EXPECT_EQ(coluna(cds.FieldByName(u"CHAVELCTOFISSAI").AsLargeInt(), "CANCELADA"), QVariant(u"1"_s));
}

// A CFOP with complementary operations opens the complementary lines once the exit is stored.
TEST_F(LivroSaida, AnExitWhoseCFOPHasComplementaryOperationsOpensItsComplementaryLines) {
    nDMConexao().ExecuteCommand(
        u"insert into CFOPCOMPL (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS) "
        "values (1, 1, 5102, 100)"_s);
    TVorbDMLctoFisSai& saidas = livro();
    novo(saidas).Post();
    EXPECT_TRUE(saidas.DetalhesDocumento().contains(u"TVorbDMLctoFisSaiCompl"_s));
}

// A cancelled exit keeps its substitution lines with their values at 0; its other detail rows,
// such as the complementary lines, go.
TEST_F(LivroSaida, ACancelledExitKeepsItsSubstitutionLinesZeroed) {
    TVorbDMLctoFisSai& saidas = livro();
    TnClientDataSet& cds = novo(saidas);
    cds.Post();
    const qint64 chave = cds.FieldByName(u"CHAVELCTOFISSAI").AsLargeInt();
    nDMConexao().ExecuteCommand(
        u"insert into LCTOFISSAISUBTRIBUT (CODIGOEMPRESA, CHAVELCTOFISSAI, SEQ, CODIGOESTAB, "
        "DATALCTOFIS, VALORDESPESA, CODIGOANTECIPACAO, CODIGOCFOP, ALIQIMPOSTOCFOP, "
        "CODIGOOPERACAOFIS, BASECALCULOSUBTRIBUT, VALORSUBTRIBUT) values (1, :pChave, 1, 1, "
        ":pData, 10, 0, 5102, 12, 30100, 800, 144)"_s,
        {chave, QDate(2024, 3, 10)});
    nDMConexao().ExecuteCommand(
        u"insert into LCTOFISSAICOMPL (CODIGOEMPRESA, CHAVELCTOFISSAI, SEQ, CODIGOOPERACAOFIS, "
        "CODIGOESTAB, DATALCTOFIS, BASECALCULOCOMPL, ALIQCOMPL, VALORCOMPL) values (1, :pChave, "
        "1, 100, 1, :pData, 100, 10, 10)"_s,
        {chave, QDate(2024, 3, 10)});
    cds.Edit();
    cds.FieldByName(u"CDSITUACAO").SetAsInteger(2);
    RespostasDialogo respostas;
    respostas.responder(u"Sim"_s, u"Cancelado"_s);
    cds.Post();
    const QVariantList linha =
        gravado(u"LCTOFISSAISUBTRIBUT"_s,
                u"VALORDESPESA;BASECALCULOSUBTRIBUT;VALORSUBTRIBUT;CODIGOOPERACAOFIS"_s,
                u"CHAVELCTOFISSAI = %1"_s.arg(chave))
            .toList();
    ASSERT_EQ(linha.size(), 4);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(linha.at(i).toDouble(), 0.0) << i;
    EXPECT_EQ(linha.at(3).toLongLong(), 30100);
    EXPECT_EQ(quantos(u"LCTOFISSAICOMPL"_s, u"SEQ"_s), 0);
}

// A deleted exit leaves the open screens of its coupon's ICMS and ISSQN lines.
TEST_F(LivroSaida, ADeletedExitLeavesTheOpenCouponLines) {
    TVorbDMLctoFisSai& saidas = livro();
    TnClientDataSet& cds = novo(saidas);
    cds.Post();
    const qint64 chave = cds.FieldByName(u"CHAVELCTOFISSAI").AsLargeInt();
    const struct {
        const char* tabela;
        const char* classe;
        const char* colunas;
    } linhas[] = {
        {"LCTOFISSAIECFICMS", "TVorbDMLctoFisSaiECFICMS", "BASECALCULOICMS, ALIQICMS, VALORICMS"},
        {"LCTOFISSAIECFISSQN", "TVorbDMLctoFisSaiECFISSQN", "BASECALCULOISSQN, ALIQISSQN, VALORISSQN"}};
    std::vector<TnDMClientDataSet*> abertos;
    for (const auto& l : linhas) {
        nDMConexao().ExecuteCommand(
            u"insert into %1 (CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOESTAB, DATALCTOFIS, %2) values "
            "(1, :pChave, 1, :pData, 100, 5, 5)"_s.arg(QLatin1String(l.tabela), QLatin1String(l.colunas)),
            {chave, QDate(2024, 3, 10)});
        auto* m = Nutilform::CriarDM<TnDMClientDataSet>(QLatin1String(l.classe));
        ASSERT_NE(m, nullptr) << l.classe;
        m->Configurar();
        m->nClientDataSet().Open();
        ASSERT_EQ(m->nClientDataSet().RecordCount(), 1) << l.classe;
        abertos.push_back(m);
    }
    // The deletion checks remove the document's rows from the database before the document.
    for (const auto& l : linhas) nDMConexao().ExecuteCommand(u"delete from "_s + QLatin1String(l.tabela));
    nDMConexao().ExecuteCommand(u"delete from LCTOFISSAICFOP"_s);
    ASSERT_TRUE(cds.Locate(u"CODIGOEMPRESA;CHAVELCTOFISSAI"_s, {empresa, chave}));
    cds.Delete();
    for (TnDMClientDataSet* m : abertos)
        EXPECT_EQ(m->nClientDataSet().RecordCount(), 0) << m->ClassName().toStdString();
}

// Stands for the correction process of cancelled notes: records what it is asked to run.
class CorrecaoNotasCanceladas : public TnDMPowerParam {
  public:
    CorrecaoNotasCanceladas() {
        for (const char* nome : {"pCodigoEmpresa", "pCodigoEstab", "pMovimento", "pImportacao"})
            zvetPowerParam().Add(QLatin1String(nome), TzvetTipoValor::Inteiro);
        for (const char* nome : {"pDataInicial", "pDataFinal"})
            zvetPowerParam().Add(QLatin1String(nome), TzvetTipoValor::Data);
    }
    void Executar() override {
        pedidos << u"%1 %2 %3 %4 %5 %6"_s.arg(Param(u"pCodigoEmpresa"_s).AsInteger())
                       .arg(Param(u"pCodigoEstab"_s).AsInteger())
                       .arg(Param(u"pDataInicial"_s).AsDate().toString(Qt::ISODate))
                       .arg(Param(u"pDataFinal"_s).AsDate().toString(Qt::ISODate))
                       .arg(Param(u"pMovimento"_s).AsInteger())
                       .arg(Param(u"pImportacao"_s).AsInteger());
        if (falhar) throw EnError(u"Falha no banco."_s);
    }
    static inline QStringList pedidos;
    static inline bool falhar = false;
};

// After an import the cancelled notes it stored are corrected in their period by the process
// reached by its class name; its failure reaches the import with what went wrong.
TEST_F(LivroSaida, AfterAnImportTheCancelledNotesAreCorrected) {
    struct Caso {
        const char* descricao;
        bool processo;  // the correction process is installed
        bool cancelada;
        bool falha;
        const char* pedido;
        const char* erro;
    };
    const Caso casos[] = {
        {"cancelled", true, true, false, "1 1 2024-03-10 2024-03-10 2 1", nullptr},
        {"not cancelled", true, false, false, nullptr, nullptr},
        {"process fails", true, true, true, "1 1 2024-03-10 2024-03-10 2 1",
         "Erro ao ajustar lançamentos cancelados: Falha no banco."},
        {"no process", false, true, false, nullptr, nullptr},
    };
    const QString classe = u"TVorbDPAjustaNotaCancelada"_s;
    // The stand-in takes the place of the installed process.
    Nutilform::nUnRegisterClass<TVorbDPAjustaNotaCancelada>(classe);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        if (c.processo) Nutilform::nRegisterClass<CorrecaoNotasCanceladas>(classe);
        CorrecaoNotasCanceladas::pedidos.clear();
        CorrecaoNotasCanceladas::falhar = c.falha;
        TVorbDMLctoFisSai& saidas = livro();
        TnClientDataSet& cds = novo(saidas);
        if (c.cancelada) {
            cds.FieldByName(u"CDSITUACAO").SetAsInteger(2);
            RespostasDialogo respostas;
            respostas.responder(u"Sim"_s, u"Cancelado"_s);
            cds.Post();
        } else {
            cds.Post();
        }
        QString erro;
        try {
            saidas.DepoisImportar(nullptr);
        } catch (const EnError& e) {
            erro = e.message();
        }
        EXPECT_EQ(erro, c.erro ? QString::fromUtf8(c.erro) : QString());
        EXPECT_EQ(CorrecaoNotasCanceladas::pedidos,
                  c.pedido ? QStringList{QLatin1String(c.pedido)} : QStringList());
        Nutilform::DestruirTodosDM();
        if (c.processo) Nutilform::nUnRegisterClass<CorrecaoNotasCanceladas>(classe);
    }
    Nutilform::nRegisterClass<TVorbDPAjustaNotaCancelada>(classe);
}

// The installed process runs after an import: a cancelled exit imported with lines of several
// rates keeps one zeroed line; the other exits of the period are left alone.
TEST_F(LivroSaida, AnImportOfACancelledExitLeavesItWithOneZeroedLine) {
    natureza({.cfop = 5405});
    TVorbDMLctoFisSai& saidas = livro();
    saidas.SetImportacao(true);
    TnClientDataSet& cds = saidas.nClientDataSet();
    novo(saidas).FieldByName(u"NUMERONF").SetAsInteger(1);
    cds.Post();
    const qint64 valida = cds.FieldByName(u"CHAVELCTOFISSAI").AsLargeInt();
    novo(saidas).FieldByName(u"NUMERONF").SetAsInteger(2);
    cds.FieldByName(u"CANCELADA").SetAsString(u"1"_s);
    cds.Post();
    const qint64 cancelada = cds.FieldByName(u"CHAVELCTOFISSAI").AsLargeInt();
    // The lines the import brought along: two rates on the cancelled exit.
    const auto linha = [](qint64 chave, int cfop, double aliquota) {
        nDMConexao().ExecuteCommand(
            u"insert into LCTOFISSAICFOP (CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOESTAB, DATALCTOFIS, "
            "CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
            "VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO, VALOREXVALORADICIONAL) values (1, :pChave, "
            "1, :pData, :pCFOP, 1, :pAliq, 300, 300, 0, 0, 0, 0)"_s,
            {chave, QDate(2024, 3, 10), cfop, aliquota});
    };
    linha(valida, 5102, 7);
    linha(cancelada, 5102, 7);
    linha(cancelada, 5405, 7);
    linha(cancelada, 5102, 18);
    saidas.DepoisImportar(nullptr);
    const auto linhas = linhasCFOP(Livro::Saida, cancelada);
    ASSERT_EQ(linhas.size(), 1u);  // the lowest rate with the highest CFOP, zeroed
    EXPECT_EQ(linhas.at(0).value(0).toInt(), 5405);
    EXPECT_EQ(linhas.at(0).value(2).toDouble(), 0);
    EXPECT_EQ(linhas.at(0).value(3).toDouble(), 0);
    EXPECT_EQ(coluna(cancelada, "VALORCONTABIL").toDouble(), 0);
    EXPECT_EQ(linhasCFOP(Livro::Saida, valida).size(), 1u);
    EXPECT_EQ(coluna(valida, "VALORCONTABIL").toDouble(), 1000);
}

// An establishment of Rio Grande do Sul under the state's ICMS option files its annex: for a CFOP
// whose additional value enters the base, or, when it posts annex V by document and its regime is
// not 1, for lines with exempt or other ICMS.
TEST_F(LivroSaida, AnRSEstablishmentAsksForItsIcmsAnnex) {
    nDMConexao().ExecuteCommand(u"update ESTAB set SIGLAESTADO = 'RS' where CODIGOESTAB = 1"_s);
    AtualizarConfiguracaoEstabFis(empresa, estab);
    struct Caso {
        const char* descricao;
        int regime;
        const char* forma;  // FORMALCTOANEXOV
        bool entraBase;     // the CFOP's ENTRABASEVALORADICIONAL
        bool anexoRS;
        bool lctoAnexo;
        bool pedeAnexo;
    };
    const Caso casos[] = {
        {"regime 2, by document", 2, "1", false, true, true, true},
        {"regime 1", 1, "1", false, false, true, false},
        {"posted otherwise", 2, "2", false, true, false, false},
        {"additional value in the base", 1, "2", true, false, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        nDMConexao().ExecuteCommand(u"delete from OPCAOICMSRS"_s);
        nDMConexao().ExecuteCommand(
            u"insert into OPCAOICMSRS (CODIGOEMPRESA, CODIGOESTAB, DATAICMSRS, APURAICMSRS, "
            "REGIMEAPURACAO, FORMALCTOANEXOV) values (1, 1, :d, '1', :r, :f)"_s,
            {QDate(2024, 1, 1), c.regime, QLatin1String(c.forma)});
        nDMConexao().ExecuteCommand(u"update CFOP set ENTRABASEVALORADICIONAL = :e where CODIGOCFOP = 5102"_s,
                                    {c.entraBase ? 1 : 0});
        vorb::fiscal::AvisarOpcaoAlterada();
        TVorbDMLctoFisSai& saidas = livro();
        EXPECT_EQ(saidas.AnexoRS(), c.anexoRS);
        EXPECT_EQ(saidas.LctoAnexo(), c.lctoAnexo);
        TnClientDataSet& cds = novo(saidas);
        cds.Post();
        EXPECT_EQ(saidas.DetalhesDocumento().contains(u"TVorbDMLctoFisSaiAnexoRS"_s), c.pedeAnexo);
        EXPECT_EQ(saidas.AbrirTelasCloud().value(u"TVorbDMLctoFisSaiAnexoRS"_s).toBool(), c.pedeAnexo);
        Nutilform::DestruirTodosDM();
    }
}

}  // namespace
