#include <tuple>

#include "cfop/expressions/ExpressoesTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class ExpressoesConfiguracao : public ExpressoesTeste {
  protected:
    void SetUp() override {
        ExpressoesTeste::SetUp();
        natureza({1102});
        natureza({5102, false, true});
        documento(Livro::Saida, 30, QDate(2024, 3, 1));
        documento(Livro::Saida, 31, QDate(2024, 3, 1));
        sql(u"insert into LCTOFISSAICFOP (CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
            "ALIQIMPOSTO, DATALCTOFIS, CODIGOESTAB) values (1, 31, 5102, 2, 0, :pData, 1)"_s,
            {QDate(2024, 3, 1)});

        sql(u"update ESTADO set MASCINSCRESTAD = '999.999.999.999' where SIGLAESTADO = 'SC'"_s);
        inserirMunicipio(u"SC"_s, 4205407, u"Florianópolis"_s);
        sql(u"update MUNICIPIO set MASCINSCRMUNIC = '9999999-9' where CODIGOMUNIC = 4205407"_s);
        sql(u"update ESTAB set SIGLAESTADO = 'PR', SOCIEDADECONTAPARTICIPACAO = '1' "
            "where CODIGOEMPRESA = 1 and CODIGOESTAB = 2"_s);
        inserirEmpresa(2, u"BETA"_s);
        inserirEstab(2, 1, u"Matriz"_s);

        // The first EFD option that assesses is the one that counts; a closing row does not.
        for (const auto& [data, apura] :
             {std::pair{QDate(2014, 1, 1), "0"}, std::pair{QDate(2015, 3, 31), "1"},
              std::pair{QDate(2016, 1, 1), "1"}})
            sql(u"insert into OPCAOEFD (CODIGOEMPRESA, CODIGOESTAB, DATAEFD, APURAEFD) values "
                "(1, 1, :pData, :pApura)"_s,
                {data, QString::fromLatin1(apura)});
        for (const auto& [variacao, grupo] : {std::pair{0, "1.01"}, std::pair{1, "1.01.1"}})
            sql(u"insert into IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO) values "
                "(1708, :pVariacao, :pGrupo)"_s,
                {variacao, QString::fromLatin1(grupo)});
    }
};

TEST_F(ExpressoesConfiguracao, CfopConfigurationAndWithheldTaxesOfAnExit) {
    conferir({
        {R"(EXTERNO("PEGARCONFIGCFOP", [1, 1, 1102, "ApuraICMS"]))", u"1"_s},
        {R"(IGUAL(EXTERNO("PegarConfigCFOP", [1, 1, 1102, "ApuraICMS"]), 1))", true},
        {R"(EXTERNO("PEGARCONFIGCFOP", [1, 1, 5102, "ApuraICMS"]))", u"0"_s},
        {R"(EXTERNO("PEGARCONFIGCFOP", [1, 0, 1102, "ApuraICMS"]))", QString()},
        {R"(EXTERNO("PEGARCONFIGCFOP", [1, 1, 0, "ApuraICMS"]))", QString()},
        {R"(EXTERNO("PEGARCONFIGCFOP", [1, 1, 1102, "   "]))", QString()},
        {R"(EXTERNO("PEGARCONFIGCFOP", [1, 1, 1102]))", QString()},
        // no line of these exits switches a withheld-tax assessment on
        {R"(EXTERNO("LCTOFISSAIAPURAIRPJ", [1, 30]))", false},
        {R"(EXTERNO("LCTOFISSAIAPURAIRRF", [1, 31]))", false},
        {R"(EXTERNO("LCTOFISSAIAPURAISSQN", [1, 31]))", false},
        {R"(EXTERNO("LCTOFISSAIAPURAINSS", [1, 31]))", false},
        {R"(EXTERNO("LCTOFISSAIAPURAPISCOFINSCSLL", [1, 99]))", false},
    });
}

TEST_F(ExpressoesConfiguracao, AnyCfopLineOfTheExitSwitchesTheWithheldTaxOn) {
    natureza({5933, false, true});
    sql(u"update CFOP set APURAIRPJRET = '1' where CODIGOCFOP = 5933"_s);
    sql(u"insert into LCTOFISSAICFOP (CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
        "ALIQIMPOSTO, DATALCTOFIS, CODIGOESTAB) values (1, 31, 5933, 2, 0, :pData, 1)"_s,
        {QDate(2024, 3, 1)});
    conferir({
        {R"(EXTERNO("LCTOFISSAIAPURAIRPJ", [1, 31]))", true},
        {R"(EXTERNO("LCTOFISSAIAPURAIRPJ", [1, 30]))", false},
        {R"(EXTERNO("LCTOFISSAIAPURAIRRF", [1, 31]))", false},
        {R"(EXTERNO("PEGARCONFIGCFOP", [1, 1, 5933, "APURAIRPJRET"]))", u"1"_s},
    });
}

TEST_F(ExpressoesConfiguracao, MasterDataLookups) {
    nDMSelecao().DefinirEmpresa(1);
    nDMSelecao().DefinirEstab(2);
    conferir({
        {R"(EXTERNO("PEGARMASCARAINSCRESTAD", ["SC"]))", u"999.999.999.999"_s},
        {R"(EXTERNO("PEGARMASCARAINSCRESTAD", ["XX"]))", QString()},
        {R"(EXTERNO("PREENCHERMASCARAINSCRESTAD", ["SC"]))", u"000.000.000.000"_s},
        {R"(EXTERNO("PREENCHERMASCARAINSCRESTAD", ["XX"]))", QString()},
        {R"(EXTERNO("PEGARMASCARAINSCRMUNIC", ["SC", 4205407]))", u"9999999-9"_s},
        {R"(EXTERNO("PEGARMASCARAINSCRMUNIC", ["PR", 4205407]))", QString()},
        {R"(EXTERNO("PEGARESTADOESTAB", [1, 1]))", u"SC"_s},
        {R"(EXTERNO("PEGARESTADOESTAB", [1, 2]))", u"PR"_s},
        {R"(EXTERNO("PEGARESTADOESTAB", [1, 0]))", QString()},
        {R"(EXTERNO("PEGARESTADOESTAB", [1, 9]))", QString()},
        {R"(EXTERNO("PEGARESTADOESTABSELECAO", []))", u"PR"_s},
        {R"(EXTERNO("PEGARCODIGOESTABSCP", [1]))", true},
        {R"(EXTERNO("PEGARCODIGOESTABSCP", [2]))", false},
        {R"(EXTERNO("PEGARCODIGOESTABSCP", [0]))", false},
        {R"(EXTERNO("GETDATAANTOPCAOEFD", [1]))", QDate(2015, 2, 28)},
        {R"(EXTERNO("GetDataAntOpcaoEFD", [2]))", QVariant()},
        // one argument: the variation reads as 0
        {R"(EXTERNO("VERIFICATABELACONTABILVALORADICIONAL", [1708]))", true},
        {R"(EXTERNO("VERIFICATABELACONTABILVALORADICIONAL", [1708, 1]))", false},
        {R"(EXTERNO("VERIFICATABELACONTABILVALORADICIONAL", [9999]))", false},
        {R"(EXTERNO("PEGARDIREITO", ["DireitoLctoConferencia"]))", 56u},
        {R"(EXTERNO("PEGARDIREITO", ["  "]))", QString()},
        {R"(EXTERNO("PEGARCODIGOATIVIDADE", ["", "01/01/2024"]))", QString()},
        {R"(EXTERNO("PEGAREMBASAMENTOLEGAL", ["000", ""]))", QString()},
        {R"(EXTERNO("TEMNCMRELACIMPSELETTIVO", [""]))", false},
    });
    nDMSelecao().DesfazerSelecao();
    conferir({{R"(EXTERNO("PEGARESTADOESTABSELECAO", []))", QString()}});
}

TEST_F(ExpressoesConfiguracao, RegisterRowsOfActivitiesDueDatesClassificationsAndSelectiveTax) {
    // the activity of an operation is the one of the validity interval holding the date
    for (const auto& [inicio, fim, atividade] :
         {std::tuple{QDate(2024, 1, 1), QDate(2024, 6, 30), 1234},
          std::tuple{QDate(2024, 7, 1), QDate(2024, 12, 31), 87654321}})
        sql(u"insert into CFGOPERACAOCONTRIBUICAOPREV (CODIGOOPERACAOFIS, CODIGOATIVIDADE, "
            "DATAINICIAL, DATAFINAL, ALIQUOTA) values (5102001, :pAtividade, :pInicio, :pFim, 2)"_s,
            {atividade, inicio, fim});
    sql(u"insert into IMPOSTOVENCIMENTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, PERIODOAPURACAOINICIAL, "
        "PERIODOAPURACAOFINAL, VENCIMENTOQUOTA1) values (1708, 1, :pInicio, :pFim, :pVencimento)"_s,
        {QDate(2024, 1, 1), QDate(2024, 12, 31), QDate(2024, 2, 20)});
    sql(u"insert into CSTIBSCBS (CODIGOCST, CODIGOCLASSTRIB, REDACAO) values "
        "('000', '000001', :pRedacao)"_s,
        {u"Art. 4º da LC 214/2025"_s});
    sql(u"insert into NCMRELACIMPSELETIVO (CODIGONCM, SEQUENCIA, TRIBUTAIMPSELETIVO) values "
        "('2203.00.00', 1, 1)"_s);
    conferir({
        {R"(EXTERNO("PEGARCODIGOATIVIDADE", ["5102001", "31/01/2024"]))", u"00001234"_s},
        {R"(EXTERNO("PEGARCODIGOATIVIDADE", ["5102001", "30/06/2024"]))", u"00001234"_s},
        {R"(EXTERNO("PEGARCODIGOATIVIDADE", ["5102001", "01/07/2024"]))", u"87654321"_s},
        {R"(EXTERNO("PEGARCODIGOATIVIDADE", ["5102001", "01/01/2025"]))", u"00000000"_s},
        {R"(EXTERNO("PEGARCODIGOATIVIDADE", ["5102002", "31/01/2024"]))", u"00000000"_s},
        {R"(EXTERNO("PEGARDATAVENCIMENTOIMPOSTO", [1708, 1]))", QDate(2024, 2, 20)},
        {R"(EXTERNO("PEGARDATAVENCIMENTOIMPOSTO", [1708, 0]))", QString()},
        {R"(EXTERNO("PEGAREMBASAMENTOLEGAL", ["000", "000001"]))", u"Art. 4º da LC 214/2025"_s},
        {R"(EXTERNO("PEGAREMBASAMENTOLEGAL", ["000", "000002"]))", QString()},
        {R"(EXTERNO("TEMNCMRELACIMPSELETTIVO", ["2203.00.00"]))", true},
        {R"(EXTERNO("TEMNCMRELACIMPSELETTIVO", ["2204.00.00"]))", false},
    });
}

TEST_F(ExpressoesConfiguracao, EfdReinfLayoutOfTheSystemOptions) {
    // the conversion creates the options row with no layout chosen yet
    conferir({{R"(EXTERNO("VERSAOLEIAUTEEFDREINF", []))", 0}});
    sql(u"update OPCAOSISTEMA set VERSAOLEIAUTEEFDREINF = 20104 where CHAVE = '1'"_s);
    conferir({{R"(EXTERNO("VERSAOLEIAUTEEFDREINF", []))", 20104}});
}

TEST_F(ExpressoesConfiguracao, TextHelpers) {
    conferir({
        {R"(EXTERNO("LIMPARSTRING", ["  12 345  6 "]))", u"123456"_s},
        {R"(EXTERNO("LIMPARSTRING", []))", QString()},
        {R"(EXTERNO("VERIFICARMULTIPLASELECAO", ["7"]))", 7},
        {R"(EXTERNO("VERIFICARMULTIPLASELECAO", ["1;2"]))", 0},
        {R"(EXTERNO("VERIFICARMULTIPLASELECAO", ["1..3"]))", 0},
    });
}

}  // namespace
