#include <gtest/gtest.h>

#include "books/entry/LctoFisTeste_test.h"
#include "books/entry/VorbDMLctoFisEnt.h"
#include "books/entry/VorbDMLctoFisImposto.h"
#include "framework/data/Selecao.h"
#include "framework/dataset/Definicao.h"
#include "framework/fiscal/ControleEstab.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

class Digitacao : public LctoFisTeste {
  protected:
    static constexpr const char* cnpjEstab = "11222333000181";

    void SetUp() override {
        LctoFisTeste::SetUp();
        selecionarMarco2024();
        nDMConexao().ExecuteCommand(u"update ESTAB set INSCRFEDERAL = :p where CODIGOESTAB = 1"_s,
                                    {QString::fromLatin1(cnpjEstab)});
        nDMConexao().ExecuteCommand(
            u"insert into PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO, INSCRFEDERAL) values "
            "(2, 'Filial', 'SC', "
            "'11222333000181')"_s);
        natureza({.cfop = 1102});
    }
    TVorbDMLctoFisEnt& livro() {
        auto* modulo = Nutilform::CriarDM<TVorbDMLctoFisEnt>();
        if (!modulo) throw std::runtime_error("livro não criado");
        modulo->Configurar();
        return *modulo;
    }
    // A new document of the accounting value `contabil`, its ICMS line of `cfop` carrying it all.
    static TnClientDataSet& novo(TVorbDMLctoFisEnt& entradas, double contabil, int cfop = 1102) {
        TnClientDataSet& cds = entradas.nClientDataSet();
        cds.Append();
        cds.FieldByName(u"CODIGOEMPRESA").SetAsInteger(empresa);
        cds.FieldByName(u"CODIGOESTAB").SetAsInteger(estab);
        cds.FieldByName(u"VALORCONTABIL").SetAsFloat(contabil);
        lancarLinhaImposto(entradas.PegarDMLctoFisImposto(), {.cfop = cfop, .contabil = contabil});
        return cds;
    }
    // The modulo-11 check digit that completes a 43-digit key.
    static QString completarChave(const QString& chave43) {
        int soma = 0;
        for (int i = 42, peso = 2; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1)
            soma += chave43.at(i).digitValue() * peso;
        const int resto = soma % 11;
        return chave43 + QString::number(resto < 2 ? 0 : 11 - resto);
    }
};

TEST_F(Digitacao, IpiValuesSplitTheIcmsTotalAndNeverGoNegative) {
    struct Caso {
        bool optante;
        double base;
        double valor;
        double isentas;
    };
    const Caso casos[] = {{true, 80, 20, 0}, {false, 80, 0, 20}, {true, 120, 0, 0}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.optante << " " << caso.base);
        nDMConexao().ExecuteCommand(u"delete from OPCAOIPI"_s);
        nDMConexao().ExecuteCommand(
            u"insert into OPCAOIPI (CODIGOEMPRESA, CODIGOESTAB, DATAIPI, APURAIPI) values (1, 1, :d, :a)"_s,
            {QDate(2024, 1, 1), caso.optante ? "1" : "0"});
        TVorbDMLctoFisEnt& entradas = livro();
        entradas.LimparChaveConfig();
        TnClientDataSet& cds = novo(entradas, 100);
        cds.FieldByName(u"BASECALCULOIPI").SetAsFloat(caso.base);
        entradas.nClientDataSetVALORIPIDefIntEnter(cds.FieldByName(u"VALORIPI"));
        EXPECT_DOUBLE_EQ(cds.FieldByName(u"VALORIPI").AsFloat(), caso.valor);
        // Without a configured destination the rest goes to exempt, and nothing is left for other.
        entradas.nClientDataSetISENTASIPIDefIntEnter(cds.FieldByName(u"ISENTASIPI"));
        EXPECT_DOUBLE_EQ(cds.FieldByName(u"ISENTASIPI").AsFloat(), caso.isentas);
        entradas.nClientDataSetOUTRASIPIDefIntEnter(cds.FieldByName(u"OUTRASIPI"));
        EXPECT_DOUBLE_EQ(cds.FieldByName(u"OUTRASIPI").AsFloat(), 0);
        // A value already typed is never replaced.
        cds.FieldByName(u"VALORIPI").SetAsFloat(7);
        entradas.nClientDataSetVALORIPIDefIntEnter(cds.FieldByName(u"VALORIPI"));
        EXPECT_DOUBLE_EQ(cds.FieldByName(u"VALORIPI").AsFloat(), 7);
        cds.Cancel();
    }
}

TEST_F(Digitacao, FunruralBaseRateAndValue) {
    TVorbDMLctoFisEnt& entradas = livro();
    TnClientDataSet& cds = novo(entradas, 250);
    TnField& base = cds.FieldByName(u"BASECALCULOFUNRURAL");
    TnField& aliquota = cds.FieldByName(u"ALIQFUNRURAL");
    TnField& valor = cds.FieldByName(u"VALORFUNRURAL");
    for (TnField* f : {&base, &aliquota, &valor}) f->Clear();
    entradas.nClientDataSetBASECALCULOFUNRURALDefIntEnter(base);
    EXPECT_DOUBLE_EQ(base.AsFloat(), 250);
    aliquota.SetAsFloat(2);
    valor.Clear();
    entradas.nClientDataSetALIQFUNRURALChange(aliquota);
    EXPECT_TRUE(valor.IsNull());  // a rate change does not fill an empty value
    entradas.nClientDataSetVALORFUNRURALDefIntEnter(valor);
    EXPECT_DOUBLE_EQ(valor.AsFloat(), 5);
    base.SetAsFloat(100);
    entradas.nClientDataSetBASECALCULOFUNRURALChange(base);
    EXPECT_DOUBLE_EQ(valor.AsFloat(), 2);
    // A zero base zeroes rate and value.
    base.SetAsFloat(0);
    entradas.nClientDataSetBASECALCULOFUNRURALDefIntExit(base);
    EXPECT_DOUBLE_EQ(aliquota.AsFloat(), 0);
    EXPECT_DOUBLE_EQ(valor.AsFloat(), 0);
}

TEST_F(Digitacao, SupplierWithTheEstablishmentsCnpjMarksAnOwnIssueOnInsertOnly) {
    TVorbDMLctoFisEnt& entradas = livro();
    TnClientDataSet& cds = novo(entradas, 10);
    TnField& fornecedor = cds.FieldByName(u"CODIGOPESSOA");
    for (const auto& [codigo, emitente] : {std::pair{2, "P"}, std::pair{pessoa, "T"}}) {
        fornecedor.SetAsInteger(codigo);
        entradas.nClientDataSetCODIGOPESSOAChange(fornecedor);
        EXPECT_EQ(cds.FieldByName(u"EMITENTENF").AsString(), QLatin1String(emitente)) << codigo;
    }
    EXPECT_EQ(entradas.PegarInscrFedEstab(), QLatin1String(cnpjEstab));
}

TEST_F(Digitacao, NumberModelSuggestionsAndKeysClearedWithTheModel) {
    operanteSPED();
    TVorbDMLctoFisEnt& entradas = livro();
    TnClientDataSet& cds = novo(entradas, 10);
    TnField& numero = cds.FieldByName(u"NUMERONF");
    entradas.nClientDataSetNUMERONFSetText(numero, u"1.234.567"_s);
    EXPECT_EQ(numero.AsLargeInt(), 1234567);
    entradas.nClientDataSetNUMERONFSetText(numero, u"."_s);
    EXPECT_TRUE(numero.IsNull());

    entradas.SetSugestoesCFOP(0, 0, u"55"_s);
    TnField& modelo = cds.FieldByName(u"CDMODELO");
    modelo.Clear();
    entradas.nClientDataSetCDMODELODefIntEnter(modelo);
    EXPECT_EQ(modelo.AsString(), u"55"_s);

    // A SPED filer's model without access key drops the keys; the empty model keeps them.
    struct Caso {
        const char* modelo;
        bool mantem;
    };
    for (const Caso& caso : {Caso{"", true}, Caso{"57", true}, Caso{"01", false}}) {
        cds.FieldByName(u"CHAVENFEENT").SetAsString(u"4224"_s);
        cds.FieldByName(u"CHAVENFEENTREF").SetAsString(u"4223"_s);
        cds.FieldByName(u"CHAVENFSEENT").SetAsString(u"nfse"_s);
        modelo.SetAsString(QLatin1String(caso.modelo));
        entradas.nClientDataSetCDMODELOChange(modelo);
        EXPECT_EQ(!cds.FieldByName(u"CHAVENFEENT").IsNull(), caso.mantem) << caso.modelo;
        EXPECT_EQ(!cds.FieldByName(u"CHAVENFEENTREF").IsNull(), caso.mantem) << caso.modelo;
        EXPECT_TRUE(cds.FieldByName(u"CHAVENFSEENT").IsNull()) << caso.modelo;  // model 99 only
    }
}

TEST_F(Digitacao, AccessKeyIsPrefilledAndChecked) {
    operanteSPED();
    TVorbDMLctoFisEnt& entradas = livro();
    TnClientDataSet& cds = novo(entradas, 10);
    cds.FieldByName(u"CODIGOPESSOA").SetAsInteger(2);
    cds.FieldByName(u"EMITENTENF").SetAsString(u"T"_s);
    cds.FieldByName(u"CDMODELO").SetAsString(u"55"_s);
    cds.FieldByName(u"SERIENF").SetAsString(u"1"_s);
    cds.FieldByName(u"NUMERONF").SetAsLargeInt(4321);
    cds.FieldByName(u"DATAEMISSAO").SetValue(QDate(2024, 3, 5));
    TnField& chave = cds.FieldByName(u"CHAVENFEENT");
    chave.Clear();
    entradas.nClientDataSetCHAVENFEENTDefIntEnter(chave);
    const QString prefixo = u"4224031122233300018155001000004321"_s;
    EXPECT_EQ(chave.AsString(), prefixo);

    const QString valida = completarChave(prefixo + u"112345678"_s);
    const QString outra = completarChave(u"42240311222333000181550010000043221"_s + u"12345678"_s);
    struct Caso {
        QString chave;
        bool aceita;
        const char* aviso;
    };
    const Caso casos[] = {
        {u"   "_s, true, nullptr},
        {valida, true, nullptr},
        {valida.left(43) + QString::number((valida.at(43).digitValue() + 1) % 10), false, "Chave inválida!"},
        {outra, false, "Chave válida, porém não pertence a este lançamento!"}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.chave.toStdString());
        RespostasDialogo respostas;
        if (caso.aviso) respostas.responder(u"Ok"_s, QString::fromUtf8(caso.aviso));
        chave.SetAsString(caso.chave);
        EXPECT_EQ(entradas.ValidarChaveAcesso(false), caso.aceita);
        EXPECT_EQ(respostas.textosPerguntas().size(), caso.aviso ? 1 : 0);
        if (caso.chave.trimmed().isEmpty()) {
            EXPECT_TRUE(chave.IsNull());  // stored as none
        }
    }
}

// The history register lives in another subsystem: here the lookup finds no description.
TEST_F(Digitacao, AHistoryChosenAnewReplacesTheComplementWhenTheUserAgrees) {
    TVorbDMLctoFisEnt& entradas = livro();
    TnClientDataSet& cds = novo(entradas, 10);
    TnField& historico = cds.FieldByName(u"CODIGOHISTFIS");
    TnField& complemento = cds.FieldByName(u"COMPLHIST");
    historico.SetAsInteger(5);
    for (const auto& [resposta, esperado] : {std::pair{"Não", "digitado"}, std::pair{"Sim", ""}}) {
        RespostasDialogo respostas;
        respostas.responder(QString::fromUtf8(resposta), u"Deseja atualizar o 'Complemento' ?"_s);
        complemento.SetAsString(u"digitado"_s);
        entradas.nClientDataSetCODIGOHISTFISDefIntExit(historico);
        EXPECT_EQ(complemento.AsString(), QString::fromUtf8(esperado));
    }
}

// Through the module's own bindings: the stored line's CFOP configuration fills the empty model,
// SINTEGRA type and history as the user enters them, and the next document starts without.
TEST_F(Digitacao, StoredLineSuggestsItsCfopDefaultsOnEnter) {
    struct Caso {
        int cfop;
        bool configurado;  // the CFOP has its CFGCFOP row
        int historico;
        int tipo;
        const char* modelo;
    };
    const Caso casos[] = {
        {1101, true, 7, 1, "55"}, {1403, true, 0, 0, ""}, {1556, false, 0, 0, ""}, {1407, true, 3, 0, ""}};
    TVorbDMLctoFisEnt& entradas = livro();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.cfop);
        natureza({.cfop = caso.cfop});
        if (caso.configurado)
            nDMConexao().ExecuteCommand(
                u"insert into CFGCFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOHISTFIS, "
                "CODIGOTIPODCTOSINTEGRA, CDMODELO) values (1, 1, :c, :h, :t, :m)"_s,
                {caso.cfop, caso.historico ? QVariant(caso.historico) : QVariant(),
                 caso.tipo ? QVariant(caso.tipo) : QVariant(),
                 *caso.modelo ? QVariant(QString::fromLatin1(caso.modelo)) : QVariant()});
        TnClientDataSet& cds = novo(entradas, 10, caso.cfop);
        const auto entrar = [&cds](const char16_t* nome) -> TnField& {
            TnField& campo = cds.FieldByName(nome);
            campo.DoEnter();
            return campo;
        };
        EXPECT_EQ(entrar(u"CDMODELO").AsString(), QLatin1String(caso.modelo));
        EXPECT_EQ(entrar(u"CODIGOTIPODCTOSINTEGRA").AsInteger(), caso.tipo);
        EXPECT_EQ(entrar(u"CODIGOHISTFIS").AsInteger(), caso.historico);

        cds.Cancel();
        entradas.LimparLctoFisCFOP();
        cds.Append();
        for (const char16_t* nome : {u"CDMODELO", u"CODIGOTIPODCTOSINTEGRA", u"CODIGOHISTFIS"})
            EXPECT_TRUE(entrar(nome).IsNull());
        cds.Cancel();
    }
}

// The model decides freight, payment and access-key fields; the tax lines' CFOPs the IPI and
// FunRural values. A SPED filer declares the model (required) and the referenced keys, any other
// establishment the SINTEGRA kind; without SINTEGRA the kind is neither needed nor offered.
TEST_F(Digitacao, FieldsFollowTheModelAndTheTaxLinesCfops) {
    nDMConexao().ExecuteCommand(u"update CFOP set APURAFUNRURAL = '1' where CODIGOCFOP = 1102"_s);
    operanteSPED();
    TVorbDMLctoFisEnt& entradas = livro();
    TnClientDataSet& cds = novo(entradas, 10);
    struct Caso {
        const char* modelo;
        bool frete;
        bool pagamento;
        bool chave;
    };
    for (const Caso& caso : {Caso{"55", true, true, true}, Caso{"57", true, false, true},
                             Caso{"99", false, true, true}, Caso{"06", false, false, false}}) {
        SCOPED_TRACE(caso.modelo);
        cds.FieldByName(u"CDMODELO").SetAsString(QLatin1String(caso.modelo));
        entradas.ChecarConfigurarCampo(u"CDMODELO"_s);
        EXPECT_EQ(entradas.EdEnabledField(u"MODALIDADEFRETE"_s), caso.frete);
        EXPECT_EQ(entradas.EdRequiredField(u"MODALIDADEFRETE"_s), caso.frete);
        EXPECT_EQ(entradas.EdEnabledField(u"INDPAGTO"_s), caso.pagamento);
        EXPECT_EQ(entradas.EdEnabledField(u"CHAVENFEENT"_s), caso.chave);
        EXPECT_EQ(entradas.EdEnabledField(u"CHAVENFEENTREF"_s), caso.chave);
    }

    entradas.ChecarConfigurarCampo(cds);
    EXPECT_FALSE(entradas.EdEnabledField(u"VALORIPI"_s));  // no line assesses IPI
    EXPECT_TRUE(entradas.EdEnabledField(u"ALIQFUNRURAL"_s));
    EXPECT_FALSE(entradas.EdEnabledField(u"SIGLAESTADOORIGEM"_s));  // no transport CFOP
    EXPECT_TRUE(entradas.EdRequiredField(u"CDSITUACAO"_s));
    cds.Cancel();
    Nutilform::DestruirTodosDM();

    nDMConexao().ExecuteCommand(u"insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB) values (1, 1)"_s);
    struct Perfil {
        bool sped;
        int usaSintegra;  // the establishment's setting; 2 and 4 send SINTEGRA files
    };
    for (const Perfil perfil : {Perfil{true, 0}, Perfil{true, 2}, Perfil{false, 2}, Perfil{false, 0}}) {
        SCOPED_TRACE(testing::Message() << perfil.sped << " " << perfil.usaSintegra);
        if (perfil.sped)
            operanteSPED();
        else
            semSPED();
        nDMConexao().ExecuteCommand(u"update CFGESTABFIS set USASINTEGRA = :p"_s, {perfil.usaSintegra});
        AtualizarConfiguracaoEstabFis(empresa, estab);
        TVorbDMLctoFisEnt& livroPerfil = livro();
        TnClientDataSet& doc = novo(livroPerfil, 10);
        doc.FieldByName(u"CDMODELO").SetAsString(u"55"_s);
        livroPerfil.ChecarConfigurarCampo(doc);
        livroPerfil.ChecarConfigurarCampo(u"CDMODELO"_s);
        const bool sintegra = perfil.usaSintegra == 2;
        EXPECT_EQ(livroPerfil.EdVisibleField(u"CODIGOTIPODCTOSINTEGRA"_s), !perfil.sped);
        for (const char* campo : {"CDMODELO", "CHAVENFEENTREF", "CHAVENFSEENT"})
            EXPECT_EQ(livroPerfil.EdVisibleField(QLatin1String(campo)), perfil.sped) << campo;
        EXPECT_EQ(livroPerfil.EdRequiredField(u"CDMODELO"_s), perfil.sped);
        EXPECT_EQ(livroPerfil.EdRequiredField(u"CODIGOTIPODCTOSINTEGRA"_s), sintegra);
        EXPECT_EQ(livroPerfil.EdEnabledField(u"EMITENTENF"_s), sintegra);
        doc.Cancel();
        Nutilform::DestruirTodosDM();
    }
}

// While editing, a key typed in the key field goes to that document (or says it is not there);
// the insertion screen refuses a typed key.
TEST_F(Digitacao, ATypedKeyGoesToItsDocument) {
    documento(Livro::Entrada, 5, QDate(2024, 3, 2));
    documento(Livro::Entrada, 6, QDate(2024, 3, 3));
    TVorbDMLctoFisEnt& entradas = livro();
    entradas.SetVisual(true);
    TnClientDataSet& cds = entradas.nClientDataSet();
    TnField& chave = cds.FieldByName(u"CHAVELCTOFISENT");
    ASSERT_TRUE(cds.Locate(u"CODIGOEMPRESA;CHAVELCTOFISENT"_s, {empresa, 5}));
    cds.Edit();
    entradas.nClientDataSetCHAVELCTOFISENTSetText(chave, u"6"_s);
    EXPECT_EQ(cds.State(), dsBrowse);
    EXPECT_EQ(chave.AsLargeInt(), 6);
    cds.Edit();
    {
        RespostasDialogo respostas;
        respostas.responder(u"Ok"_s, u"Este lançamento encontra-se fora"_s);
        entradas.nClientDataSetCHAVELCTOFISENTSetText(chave, u"99"_s);
        EXPECT_EQ(respostas.perguntas().size(), 1);
    }
    EXPECT_EQ(chave.AsLargeInt(), 6);

    entradas.SetFormInsercao(true);
    cds.Append();
    EXPECT_EQ(chave.AsLargeInt(), 7);  // the provisional key
    EXPECT_THROW(entradas.nClientDataSetCHAVELCTOFISENTSetText(chave, u"1"_s), EnAbort);
    EXPECT_EQ(chave.AsLargeInt(), 7);
    cds.Cancel();
}

// The model a document declares is a SPED filer's model and any other establishment's SINTEGRA
// type; a SINTEGRA type that names a document without access key drops the keys.
TEST_F(Digitacao, TheDeclaredModelIsTheOneTheEstablishmentTypes) {
    struct Caso {
        bool sped;
        int tipo;  // 0: none
        bool mantem;
    };
    const Caso casos[] = {{false, 57, true}, {false, 1, false}, {false, 0, true}, {true, 1, true}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.sped << " " << caso.tipo);
        if (caso.sped)
            operanteSPED();
        else
            semSPED();
        TVorbDMLctoFisEnt& entradas = livro();
        TnClientDataSet& cds = novo(entradas, 10);
        cds.FieldByName(u"CDMODELO").SetAsString(u"55"_s);
        TnField& tipo = cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA");
        tipo.SetAsInteger(67);
        EXPECT_EQ(entradas.PegarModeloDocumento(), caso.sped ? u"55"_s : u"67"_s);
        cds.FieldByName(u"CHAVENFEENT").SetAsString(u"4224"_s);
        cds.FieldByName(u"CHAVENFEENTREF").SetAsString(u"4223"_s);
        if (caso.tipo)
            tipo.SetAsInteger(caso.tipo);
        else
            tipo.Clear();
        entradas.nClientDataSetCODIGOTIPODCTOSINTEGRAChange(tipo);
        EXPECT_EQ(!cds.FieldByName(u"CHAVENFEENT").IsNull(), caso.mantem);
        EXPECT_EQ(!cds.FieldByName(u"CHAVENFEENTREF").IsNull(), caso.mantem);
        cds.Cancel();
        Nutilform::DestruirTodosDM();
    }
}

// Leaving the bookkeeping date warns when it is outside the selected period, then offers the
// freight modalities of that date and model (a value no longer offered goes) and sets the NF-e
// layout version.
TEST_F(Digitacao, TheBookkeepingDateDecidesFreightModalitiesAndNfeVersion) {
    operanteSPED();
    struct Caso {
        QDate data;
        const char* modelo;
        QList<int> modalidades;
        const char* versao;
        bool foraDoPeriodo;  // the selection is March 2024
    };
    const Caso casos[] = {
        {QDate(2024, 3, 10), "55", {1, 2, 0, 3, 4, 9}, "4.00", false},
        {QDate(2018, 8, 1), "55", {1, 2, 0, 3, 4, 9}, "3.10", true},
        {QDate(2017, 12, 31), "55", {1, 2, 0, 9}, "3.10", true},
        {QDate(2011, 12, 31), "55", {0, 1, 2, 9}, "3.10", true},
        {QDate(2024, 3, 31), "57", {1, 2, 0, 9}, "4.00", false},
    };
    TVorbDMLctoFisEnt& entradas = livro();
    TnClientDataSet& cds = novo(entradas, 10);
    TnField& data = cds.FieldByName(u"DATALCTOFIS");
    TnField& frete = cds.FieldByName(u"MODALIDADEFRETE");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message()
                     << caso.data.toString(Qt::ISODate).toStdString() << " " << caso.modelo);
        TnField& modelo = cds.FieldByName(u"CDMODELO");
        modelo.SetAsString(QLatin1String(caso.modelo));
        entradas.nClientDataSetCDMODELOChange(modelo);
        frete.SetAsInteger(3);
        cds.FieldByName(u"VERSAONFE").Clear();
        RespostasDialogo respostas;
        if (caso.foraDoPeriodo) respostas.responder(u"Ok"_s, u"fora do período"_s);
        data.SetValue(caso.data);
        data.DoExit();
        EXPECT_EQ(respostas.textosPerguntas().size(), caso.foraDoPeriodo ? 1 : 0);
        QList<int> oferecidas;
        for (const ItemNomeValor& item : LerNomesValores(frete.Definicao()->NomesValores()))
            oferecidas << item.valor.toInt();
        EXPECT_EQ(oferecidas, caso.modalidades);
        EXPECT_EQ(frete.IsNull(), !caso.modalidades.contains(3));
        EXPECT_EQ(cds.FieldByName(u"VERSAONFE").AsString(), QLatin1String(caso.versao));
    }
    cds.Cancel();
}

}  // namespace
