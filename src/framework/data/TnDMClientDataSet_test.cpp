#include "framework/data/TnDMClientDataSet.h"

#include <gtest/gtest.h>

#include "framework/app/Ndialogs.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/core/RunMode.h"
#include "framework/data/TnDMTeste_test.h"
#include "framework/dataset/Delta.h"
#include "framework/expr/FieldExpressionFunctions.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

// The modules the data-module tests reach by name: a register over TESTEITEM that writes down
// every hook it hears, its lookup twin and a detail over TESTEFILHO.
namespace {

QStringList eventos;
int chamadasDobro = 0;
int chamadasVisivel = 0;
int chamadasConta = 0;

[[maybe_unused]] const bool funcoesRegistradas = [] {
    auto& funcoes = Nfieldexpressions_u::FieldExpressionFunctions();
    funcoes.RegisterFunction(u"TESTEDOBRO"_s, [](const QStringList& argumentos) -> QVariant {
        ++chamadasDobro;
        return QString(argumentos.value(0)).replace(u',', u'.').toDouble() * 2;
    });
    funcoes.RegisterFunction(u"TESTECONTA"_s, [](const QStringList& argumentos) -> QVariant {
        ++chamadasConta;
        return argumentos.value(0) == u"1"_s;
    });
    funcoes.RegisterFunction(u"TESTEVISIVEL"_s, [](const QStringList&) -> QVariant {
        ++chamadasVisivel;
        return true;
    });
    return true;
}();

QString remetente(const TnSender& sender) {
    return sender.EhDataSet() ? u"dataset"_s : sender.Field()->FieldName();
}

QString tipo(TUpdateKind kind) {
    return kind == ukInsert ? u"insert"_s : kind == ukModify ? u"modify"_s : u"delete"_s;
}

}  // namespace

class TTesteDMItem : public TnDMClientDataSet {
  public:
    void DataModuleCreate() override {
        TnDMClientDataSet::DataModuleCreate();
        eventos << u"DataModuleCreate"_s;
        RegistrarHandler(u"nClientDataSetNOMEChange"_s, &TTesteDMItem::nClientDataSetNOMEChange);
    }
    void DataModuleDestroy() override {
        TnDMClientDataSet::DataModuleDestroy();
        eventos << u"DataModuleDestroy"_s;
    }
    void AntesConfigurar(TnFrm* form) override {
        TnDMClientDataSet::AntesConfigurar(form);
        eventos << u"AntesConfigurar"_s;
    }
    void DepoisConfigurar(TnFrm* form) override {
        TnDMClientDataSet::DepoisConfigurar(form);
        eventos << u"DepoisConfigurar"_s;
    }
    void ConfigurarTabela() override {
        TnDMClientDataSet::ConfigurarTabela();
        eventos << u"ConfigurarTabela"_s;
    }
    void ConfigurarCampo(const TnSender& sender) override {
        TnDMClientDataSet::ConfigurarCampo(sender);
        eventos << u"ConfigurarCampo(%1)"_s.arg(remetente(sender));
    }
    void ConfigurarAutoValor(const TnSender& sender) override {
        TnDMClientDataSet::ConfigurarAutoValor(sender);
        eventos << u"ConfigurarAutoValor(%1)"_s.arg(remetente(sender));
    }
    void ConfigurarAutoRequerido(const TnSender& sender) override {
        TnDMClientDataSet::ConfigurarAutoRequerido(sender);
        eventos << u"ConfigurarAutoRequerido(%1)"_s.arg(remetente(sender));
    }
    // A name may not be "PROIBIDO".
    void ValidarDado() override {
        TnDMClientDataSet::ValidarDado();
        eventos << u"ValidarDado"_s;
        if (nClientDataSet().FieldByName(u"NOME").AsString() == u"PROIBIDO"_s)
            throw EnField(u"NOME"_s, u"Este nome não pode ser usado."_s);
    }

    void nClientDataSetBeforeOpen(TnClientDataSet& d) override { anotar(d, "BeforeOpen"); }
    void nClientDataSetAfterOpen(TnClientDataSet& d) override { anotar(d, "AfterOpen"); }
    void nClientDataSetBeforeInsert(TnClientDataSet& d) override { anotar(d, "BeforeInsert"); }
    // New rows are of the selected company.
    void nClientDataSetNewRecord(TnClientDataSet& d) override {
        TnDMClientDataSet::nClientDataSetNewRecord(d);
        eventos << u"NewRecord"_s;
        d.FieldByName(u"CODIGOEMPRESA")
            .SetValue(nDMSelecao().GetParams().ParamByName(u"CodigoEmpresa"_s).Value());
    }
    void nClientDataSetAfterInsert(TnClientDataSet& d) override { anotar(d, "AfterInsert"); }
    void nClientDataSetBeforeEdit(TnClientDataSet& d) override { anotar(d, "BeforeEdit"); }
    void nClientDataSetAfterEdit(TnClientDataSet& d) override { anotar(d, "AfterEdit"); }
    void nClientDataSetBeforePost(TnClientDataSet& d) override { anotar(d, "BeforePost"); }
    void nClientDataSetAfterPost(TnClientDataSet& d) override {
        TnDMClientDataSet::nClientDataSetAfterPost(d);
        eventos << u"AfterPost(CODIGO=%1)"_s.arg(d.FieldByName(u"CODIGO").AsString());
    }
    void nClientDataSetBeforeCancel(TnClientDataSet& d) override { anotar(d, "BeforeCancel"); }
    void nClientDataSetAfterCancel(TnClientDataSet& d) override { anotar(d, "AfterCancel"); }
    void nClientDataSetBeforeDelete(TnClientDataSet& d) override { anotar(d, "BeforeDelete"); }
    void nClientDataSetAfterDelete(TnClientDataSet& d) override { anotar(d, "AfterDelete"); }
    void nClientDataSetBeforeScroll(TnClientDataSet& d) override { anotar(d, "BeforeScroll"); }
    void nClientDataSetAfterScroll(TnClientDataSet& d) override { anotar(d, "AfterScroll"); }

    // A store refused by the hook: the name "FALHA".
    void nDataSetProviderBeforeUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& d, TnDelta& delta,
                                            TUpdateKind kind, bool& applied) override {
        TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(sender, d, delta, kind, applied);
        eventos << u"BeforeUpdateRecord(%1)"_s.arg(tipo(kind));
        if (kind != ukDelete && PegarValorDelta(delta, u"NOME").toString() == u"FALHA"_s)
            throw EnError(u"Falha do gancho."_s);
    }
    void nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& d, TnDelta& delta,
                                           TUpdateKind kind) override {
        TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(sender, d, delta, kind);
        eventos << u"AfterUpdateRecord(%1, CODIGO=%2)"_s.arg(tipo(kind),
                                                             PegarValorDelta(delta, u"CODIGO").toString());
    }

    void nClientDataSetNOMEChange(TnField& field) { eventos << u"Change(%1)"_s.arg(field.FieldName()); }

  private:
    void anotar(TnClientDataSet&, const char* evento) { eventos << QString::fromLatin1(evento); }
};
VORB_REGISTRAR_CLASSE(TTesteDMItem)

class TTesteDCItem : public TnDMLookup {};
VORB_REGISTRAR_CLASSE(TTesteDCItem)

class TTesteDMFilho : public TnDMClientDataSet {};
VORB_REGISTRAR_CLASSE(TTesteDMFilho)

class TTesteDMMemoria : public TnDMClientDataSet {};
VORB_REGISTRAR_CLASSE(TTesteDMMemoria)
class TTesteDMExpressoes : public TnDMClientDataSet {};
VORB_REGISTRAR_CLASSE(TTesteDMExpressoes)

namespace {

void declararItem(DescricaoModulo& d) {
    d.Tabela(u"TESTEITEM"_s)
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGO"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGO"_s)
        .VerificaSelecao(u"CodigoEmpresa"_s)
        .PodeAlterarChave(false)
        .CadCons(u"TesteDCItem"_s)
        .Detalhe(u"TTesteDMFilho"_s, u"CODIGOEMPRESA;CODIGO"_s, u"CODIGOEMPRESA;CODIGOITEM"_s);
    d.inteiro(u"CODIGOEMPRESA"_s).Required(true).DisplayLabel(u"Empresa"_s);
    d.inteiro(u"CODIGO"_s)
        .Required(true)
        .DisplayLabel(u"Código"_s)
        .AutoIncrementar(true)
        .NomeSequence(u"DYN_GENCODIGOTESTE(CODIGOEMPRESA)"_s);
    d.texto(u"NOME"_s, 20)
        .Required(true)
        .DisplayLabel(u"Nome"_s)
        .UpperCase(true)
        .ExpressaoVisible(u"EXTERNO(\"TESTEVISIVEL\", [CODIGOEMPRESA])"_s)
        .OnChange(u"nClientDataSetNOMEChange"_s);
    d.texto(u"FLAG"_s, 1)
        .DisplayLabel(u"Especial"_s)
        .ExpressaoEnabled(u"IGUAL(FORMSTATE(), \"dsInsert\")"_s)
        .Dicionario(u"DICSIMNAO"_s)
        .DefaultExpression(u"'0'"_s);
    d.decimal(u"VALOR"_s, 18, 2)
        .DisplayLabel(u"Valor"_s)
        .ExpressaoEnabled(u"IGUAL(FLAG, 1)"_s)
        .ExpressaoRequired(u"IGUAL(FLAG, 1)"_s)
        .ExpressaoClear(u"IGUAL(FLAG, 0)"_s);
    d.decimal(u"FATOR"_s, 18, 4)
        .DisplayLabel(u"Fator"_s)
        .ExpressaoValue(u"IF(VAZIO(VALOR), 0, EXTERNO(\"TESTEDOBRO\", [VALOR]))"_s)
        .ForcarValor(true)
        .PermiteAlterarValorCloud(true);
    d.data(u"DATA"_s)
        .DisplayLabel(u"Data"_s)
        .ExpressaoValue(u"IF(IGUAL(FLAG, 1), \"31/01/2024\", )"_s)
        .ExpressaoMask(u"IF(IGUAL(FLAG, 1), \"99/99/9999\", \"\")"_s);
    d.dataHora(u"QUANDO"_s)
        .DisplayLabel(u"Quando"_s)
        .ExpressaoVisible(u"EXTERNO(\"TESTEVISIVEL\", [CODIGOEMPRESA])"_s);
}

const RegistroDescricaoModulo descricaoItem("TTesteDMItem", declararItem);
const RegistroDescricaoModulo descricaoConsulta("TTesteDCItem", [](DescricaoModulo& d) {
    declararItem(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(u"TesteDMItem"_s);
});
// Rows in memory only: no table, nothing stored.
const RegistroDescricaoModulo descricaoMemoria("TTesteDMMemoria", [](DescricaoModulo& d) {
    d.texto(u"NOME"_s, 20);
    d.inteiroPequeno(u"ORIGEMDADO"_s).Dicionario(u"ORIGEMDADO"_s);
});
// A field whose expressions read different fields, and one enabling expression shared by fields
// on both sides of a field it reads that an expression writes.
const RegistroDescricaoModulo descricaoExpressoes("TTesteDMExpressoes", [](DescricaoModulo& d) {
    d.inteiro(u"A"_s);
    d.inteiro(u"B"_s);
    d.inteiro(u"ANTES"_s).ExpressaoEnabled(u"IGUAL(COPIA, 1)"_s);
    d.inteiro(u"COPIA"_s).ExpressaoValue(u"A"_s).ForcarValor(true);
    d.inteiro(u"DEPOIS"_s).ExpressaoEnabled(u"IGUAL(COPIA, 1)"_s);
    d.inteiro(u"X"_s).ExpressaoValue(u"B"_s).ForcarValor(true).ExpressaoVisible(
        u"EXTERNOSEMCACHE(\"TESTECONTA\", [A])"_s);
});
const RegistroDescricaoModulo descricaoFilho("TTesteDMFilho", [](DescricaoModulo& d) {
    d.Tabela(u"TESTEFILHO"_s).ChavePrimaria(u"CODIGO"_s).OrderBy(u"ORDER BY T_T.CODIGO"_s);
    d.inteiro(u"CODIGO"_s).Required(true).AutoIncrementar(true);
    d.inteiro(u"CODIGOEMPRESA"_s);
    d.inteiro(u"CODIGOITEM"_s);
});

class ModuloTabela : public TesteModulos {
  protected:
    void SetUp() override {
        TesteModulos::SetUp();
        eventos.clear();
        chamadasDobro = chamadasVisivel = 0;
    }
    static TTesteDMItem& criarItem(const QString& instancia = QString()) {
        auto* modulo = Nutilform::CriarDM<TTesteDMItem>(nullptr, instancia);
        if (!modulo) throw std::runtime_error("TTesteDMItem não foi criado");
        return *modulo;
    }
};

// The order every table module follows, written down once: creation, open, configuration,
// an insert stored at post (the key from the company's sequence is there in AfterPost), a
// deletion stored before the row leaves the dataset, destruction.
TEST_F(ModuloTabela, HooksRunInTheFrameworkOrder) {
    TTesteDMItem& dm = criarItem();
    dm.Configurar();
    TnClientDataSet& cds = dm.nClientDataSet();
    cds.Append();
    cds.FieldByName(u"NOME").SetText(u"um"_s);
    cds.Post();
    dm.ChecarConfigurarCampo(u"nome"_s);
    dm.ChecarConfigurarAutoValor(u"NOME"_s);
    cds.Delete();
    Nutilform::DestruirDM(u"TTesteDMItem"_s);

    const QStringList linha = {u"ConfigurarCampo(dataset)"_s, u"ConfigurarAutoRequerido(dataset)"_s};
    QStringList esperado;
    esperado << "DataModuleCreate"
             << "BeforeOpen"
             << "AfterOpen" << linha  // empty table
             << "AntesConfigurar"
             << "DepoisConfigurar"
             << "ConfigurarTabela" << linha  //
             << "BeforeInsert"
             << "BeforeScroll"
             << "NewRecord"
             << "ConfigurarAutoValor(dataset)"  //
             << "AfterInsert"
             << "AfterScroll" << linha  //
             << "Change(NOME)"          //
             << "BeforePost"
             << "ValidarDado"
             << "BeforeUpdateRecord(insert)"  //
             << "AfterUpdateRecord(insert, CODIGO=1)"
             << "AfterPost(CODIGO=1)" << linha  //
             << "ConfigurarCampo(NOME)"
             << "ConfigurarAutoRequerido(NOME)"
             << "ConfigurarAutoValor(NOME)"
             << "BeforeDelete"
             << "BeforeUpdateRecord(delete)"
             << "AfterUpdateRecord(delete, CODIGO=1)"
             << "BeforeScroll"
             << "AfterDelete"
             << "AfterScroll" << linha  //
             << "DataModuleDestroy";
    EXPECT_EQ(eventos, esperado);
    EXPECT_EQ(itensGravados(), 0);
}

TEST_F(ModuloTabela, AnInsertTakesItsKeyFromTheCompanySequenceWhenStored) {
    gravarItem(7, u"SETE"_s);
    TTesteDMItem& dm = criarItem();
    dm.Abrir();
    TnClientDataSet& cds = dm.nClientDataSet();
    for (const char* nome : {"oito", "nove"}) {
        cds.Append();
        EXPECT_TRUE(cds.FieldByName(u"CODIGO").IsNull());
        cds.FieldByName(u"NOME").SetText(QString::fromLatin1(nome));
        cds.Post();
    }
    EXPECT_TRUE(eventos.contains(u"AfterPost(CODIGO=8)"_s));
    EXPECT_EQ(cds.FieldByName(u"CODIGO").AsInteger(), 9);
    EXPECT_EQ(valorGravado(u"NOME"_s, 9).toString(),
              u"NOVE"_s);             // typed in upper case
    EXPECT_EQ(cds.ChangeCount(), 0);  // stored at post: nothing left for an apply
    EXPECT_EQ(valorGravado(u"FLAG"_s, 8).toString(), u"0"_s);

    cds.Edit();
    cds.FieldByName(u"NOME").SetAsString(u"OITO E MEIO"_s);
    cds.Post();
    EXPECT_EQ(valorGravado(u"NOME"_s, 9).toString(), u"OITO E MEIO"_s);
    EXPECT_TRUE(eventos.contains(u"AfterUpdateRecord(modify, CODIGO=9)"_s));
}

// In the web executable a forced value that the definition lets the web user change keeps what
// the user typed, until the row is posted or cancelled; elsewhere the forced value wins.
TEST_F(ModuloTabela, AForcedValueTheWebUserTypedIsKeptWhereTheDefinitionAllowsIt) {
    TTesteDMItem& dm = criarItem();
    dm.Abrir();
    TnClientDataSet& cds = dm.nClientDataSet();
    for (const bool web : {false, true}) {
        SCOPED_TRACE(web ? "web" : "desktop");
        Nutil::RunMode modo;
        modo.httpExe = web;
        Nutil::setRunMode(modo);
        cds.Append();
        cds.FieldByName(u"FLAG").SetAsString(u"1"_s);
        cds.FieldByName(u"VALOR").SetAsFloat(2);
        EXPECT_EQ(cds.FieldByName(u"FATOR").AsFloat(), 4.0);
        dm.MarcarValorDigitadoCloud(u"fator"_s);
        cds.FieldByName(u"FATOR").SetAsFloat(7);
        cds.FieldByName(u"VALOR").SetAsFloat(3);
        EXPECT_EQ(cds.FieldByName(u"FATOR").AsFloat(), web ? 7.0 : 6.0);
        cds.Cancel();
        cds.Append();  // the mark went with the cancelled row
        cds.FieldByName(u"FLAG").SetAsString(u"1"_s);
        cds.FieldByName(u"VALOR").SetAsFloat(5);
        EXPECT_EQ(cds.FieldByName(u"FATOR").AsFloat(), 10.0);
        cds.Cancel();
    }
    Nutil::setRunMode(Nutil::RunMode());
}

// Nothing is stored unless every check passed, and a refused row stays as typed, in its state.
TEST_F(ModuloTabela, ARefusedPostStoresNothingAndLeavesTheRowAsTyped) {
    TTesteDMItem& dm = criarItem();
    dm.Abrir();
    TnClientDataSet& cds = dm.nClientDataSet();
    struct Caso {
        const char* descricao;
        std::function<void(TnClientDataSet&)> preparar;
        QString campo;  // of the EnField; empty: a plain EnError
        QString trecho;
    };
    const std::vector<Caso> casos = {
        {"validation", [](TnClientDataSet& d) { d.FieldByName(u"NOME").SetAsString(u"PROIBIDO"_s); },
         u"NOME"_s, u"Este nome não pode ser usado."_s},
        {"required field", [](TnClientDataSet&) {}, u"NOME"_s, u"Campo Nome é obrigatório."_s},
        {"required by expression",
         [](TnClientDataSet& d) {
             d.FieldByName(u"NOME").SetAsString(u"A"_s);
             d.FieldByName(u"FLAG").SetAsString(u"1"_s);
         },
         u"VALOR"_s, u"Campo Valor é obrigatório."_s},
        {"provider hook", [](TnClientDataSet& d) { d.FieldByName(u"NOME").SetAsString(u"FALHA"_s); },
         QString(), u"Falha do gancho."_s},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        cds.Append();
        caso.preparar(cds);
        try {
            cds.Post();
            ADD_FAILURE() << "the post went through";
        } catch (const EnField& erro) {
            EXPECT_EQ(erro.fieldName(), caso.campo);
            EXPECT_TRUE(erro.message().contains(caso.trecho)) << erro.message().toStdString();
        } catch (const EnError& erro) {
            EXPECT_TRUE(caso.campo.isEmpty());
            EXPECT_TRUE(erro.message().contains(caso.trecho)) << erro.message().toStdString();
        }
        EXPECT_EQ(cds.State(), dsInsert);
        EXPECT_EQ(itensGravados(), 0);
        cds.Cancel();
    }
    // Corrected, the same row goes through.
    cds.Append();
    cds.FieldByName(u"NOME").SetAsString(u"FALHA"_s);
    EXPECT_THROW(cds.Post(), EnError);
    EXPECT_EQ(cds.FieldByName(u"NOME").AsString(), u"FALHA"_s);
    cds.FieldByName(u"NOME").SetAsString(u"CERTO"_s);
    cds.Post();
    EXPECT_EQ(itensGravados(), 1);
}

// Values of the wrong kind, texts too long, unknown names and filters that do not read: the
// message names the field or the text, and nothing reaches the table.
TEST_F(ModuloTabela, BadInputNamesTheFieldOrTheText) {
    TTesteDMItem& dm = criarItem();
    dm.Abrir();
    TnClientDataSet& cds = dm.nClientDataSet();
    cds.Append();
    struct Caso {
        const char* descricao;
        std::function<void()> fazer;
        QString campo;
        QString trecho;
    };
    const std::vector<Caso> casos = {
        {"wrong type", [&] { cds.FieldByName(u"CODIGOEMPRESA").SetAsString(u"abc"_s); }, u"CODIGOEMPRESA"_s,
         u"Empresa"_s},
        {"too long", [&] { cds.FieldByName(u"NOME").SetAsString(QString(21, u'x')); }, u"NOME"_s,
         u"o máximo é 20"_s},
        {"unknown field", [&] { cds.FieldByName(u"INEXISTENTE"); }, QString(), u"INEXISTENTE"_s},
        {"unknown field state", [&] { dm.EdEnabledField(u"INEXISTENTE"_s, false); }, QString(),
         u"INEXISTENTE"_s},
        {"filter that does not read", [&] { cds.SetFilter(u"NOME = "_s); }, QString(), u"NOME = "_s},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        try {
            caso.fazer();
            ADD_FAILURE() << "no error";
        } catch (const EnField& erro) {
            EXPECT_EQ(erro.fieldName(), caso.campo);
            EXPECT_TRUE(erro.message().contains(caso.trecho)) << erro.message().toStdString();
        } catch (const EnError& erro) {
            EXPECT_TRUE(caso.campo.isEmpty()) << erro.message().toStdString();
            EXPECT_TRUE(erro.message().contains(caso.trecho)) << erro.message().toStdString();
        }
    }
    EXPECT_EQ(cds.State(), dsInsert);
    EXPECT_EQ(cds.FieldByName(u"CODIGOEMPRESA").AsInteger(), 1);
    cds.Cancel();
    EXPECT_EQ(itensGravados(), 0);
}

// Expressions are evaluated for the whole row when it becomes current or changes state, and
// for one field when a field it reads changes; EXTERNO answers are reused within one row.
TEST_F(ModuloTabela, ExpressionsFollowTheRowAndTheFieldsTheyRead) {
    gravarItem(1, u"A"_s);
    gravarItem(2, u"B"_s);
    TTesteDMItem& dm = criarItem();
    dm.Abrir();
    TnClientDataSet& cds = dm.nClientDataSet();
    // Two expressions make the same EXTERNO call: one call per row configuration.
    EXPECT_EQ(chamadasVisivel, 1);
    cds.Next();
    EXPECT_EQ(chamadasVisivel, 2);

    EXPECT_FALSE(dm.EdEnabledField(u"FLAG"_s));  // typed only in a new row (FORMSTATE)
    cds.Append();
    EXPECT_TRUE(dm.EdEnabledField(u"FLAG"_s));
    EXPECT_FALSE(dm.EdEnabledField(u"VALOR"_s));
    EXPECT_FALSE(dm.EdRequiredField(u"VALOR"_s));
    EXPECT_TRUE(cds.FieldByName(u"DATA").IsNull());
    EXPECT_EQ(dm.Ed().Mask(u"DATA"_s), QString());
    const int visivelAntes = chamadasVisivel;
    cds.FieldByName(u"FLAG").SetAsString(u"1"_s);
    EXPECT_TRUE(dm.EdEnabledField(u"VALOR"_s));
    EXPECT_TRUE(cds.FieldByName(u"VALOR").Required());
    EXPECT_EQ(chamadasVisivel, visivelAntes);  // nothing that reads FLAG calls it
    // A value that is not forced only fills an empty field.
    EXPECT_EQ(cds.FieldByName(u"DATA").AsDate(), QDate(2024, 1, 31));
    EXPECT_EQ(dm.Ed().Mask(u"DATA"_s), u"99/99/9999"_s);
    cds.FieldByName(u"DATA").SetAsDate(QDate(2024, 2, 1));
    cds.FieldByName(u"FLAG").SetAsString(u"0"_s);
    cds.FieldByName(u"FLAG").SetAsString(u"1"_s);
    EXPECT_EQ(cds.FieldByName(u"DATA").AsDate(), QDate(2024, 2, 1));

    const int dobroAntes = chamadasDobro;
    cds.FieldByName(u"VALOR").SetAsFloat(12.5);
    EXPECT_EQ(cds.FieldByName(u"FATOR").AsFloat(), 25.0);  // forced value, from the field it reads
    EXPECT_EQ(chamadasDobro, dobroAntes + 1);
    cds.FieldByName(u"NOME").SetAsString(u"C"_s);
    EXPECT_EQ(chamadasDobro, dobroAntes + 1);
    cds.FieldByName(u"FATOR").SetAsFloat(1);  // a forced value is imposed again when VALOR changes
    cds.FieldByName(u"VALOR").SetAsFloat(3);
    EXPECT_EQ(cds.FieldByName(u"FATOR").AsFloat(), 6.0);

    // FLAG back to "0": VALOR is cleared, and FATOR, which reads VALOR, follows.
    cds.FieldByName(u"FLAG").SetAsString(u"0"_s);
    EXPECT_TRUE(cds.FieldByName(u"VALOR").IsNull());
    EXPECT_EQ(cds.FieldByName(u"FATOR").AsFloat(), 0.0);
    EXPECT_FALSE(dm.EdRequiredField(u"VALOR"_s));
    cds.Post();
    EXPECT_EQ(valorGravado(u"FATOR"_s, 3).toDouble(), 0.0);
    EXPECT_FALSE(dm.EdEnabledField(u"FLAG"_s));
    cds.Edit();
    EXPECT_FALSE(dm.EdEnabledField(u"FLAG"_s));
    cds.Cancel();
}

// A change re-evaluates the expressions that read the changed field, not the other expressions of
// their fields; an expression several fields share follows every value written before it.
TEST_F(ModuloTabela, AChangeEvaluatesOnlyTheExpressionsThatReadIt) {
    auto* dm = Nutilform::CriarDM<TnDMClientDataSet>(u"TTesteDMExpressoes"_s);
    ASSERT_NE(dm, nullptr);
    dm->Abrir();
    TnClientDataSet& cds = dm->nClientDataSet();
    cds.Append();
    chamadasConta = 0;
    cds.FieldByName(u"B").SetAsInteger(7);
    EXPECT_EQ(cds.FieldByName(u"X").AsInteger(), 7);
    EXPECT_EQ(chamadasConta, 0);  // X's visibility reads A only
    cds.FieldByName(u"A").SetAsInteger(1);
    EXPECT_EQ(chamadasConta, 1);
    EXPECT_TRUE(dm->EdVisibleField(u"X"_s));
    for (const char* campo : {"ANTES", "DEPOIS"})
        EXPECT_TRUE(dm->EdEnabledField(QLatin1String(campo))) << campo;
    cds.FieldByName(u"A").SetAsInteger(2);
    EXPECT_FALSE(dm->EdVisibleField(u"X"_s));
    for (const char* campo : {"ANTES", "DEPOIS"})
        EXPECT_FALSE(dm->EdEnabledField(QLatin1String(campo))) << campo;
    cds.Post();
    cds.Append();  // a new row: COPIA written from A inside the row's own round
    cds.FieldByName(u"A").SetAsInteger(1);
    cds.Post();
    cds.Edit();
    for (const char* campo : {"ANTES", "DEPOIS"})
        EXPECT_TRUE(dm->EdEnabledField(QLatin1String(campo))) << campo;
    cds.Cancel();
    Nutilform::DestruirDM(u"TTesteDMExpressoes"_s);
}

TEST_F(ModuloTabela, FieldStateWorksWithoutAScreenAndIsObserved) {
    TTesteDMItem& dm = criarItem();
    dm.Abrir();
    QStringList avisos;
    dm.Ed().AddObserver([&](const QString& campo, EdEstado::Aspecto aspecto) {
        avisos << u"%1:%2"_s.arg(campo).arg(static_cast<int>(aspecto));
    });
    dm.EdEnabledField(u"nome"_s, false);
    dm.EdEnabledField(u"NOME"_s, false);  // no change, no notice
    EXPECT_FALSE(dm.EdEnabledField(u"Nome"_s));
    dm.EdReadOnlyField(u"NOME"_s, true);
    dm.EdVisibleField(u"DATA"_s, false);
    EXPECT_FALSE(dm.EdVisibleField(u"DATA"_s));
    EXPECT_EQ(dm.EdFindFieldControl(u"NOME"_s), nullptr);

    TnClientDataSet& cds = dm.nClientDataSet();
    cds.Append();
    cds.FieldByName(u"NOME").SetAsString(u"ESCRITO"_s);  // read-only is the screen's only
    dm.EdFocusedField(u"nome"_s);
    EXPECT_EQ(dm.Ed().Focado(), u"NOME"_s);
    dm.EdClearField(u"NOME"_s);
    EXPECT_TRUE(cds.FieldByName(u"NOME").IsNull());
    dm.EdRequiredField(u"DATA"_s, true);
    EXPECT_TRUE(cds.FieldByName(u"DATA").Required());

    const auto aviso = [](const char* campo, EdEstado::Aspecto aspecto) {
        return u"%1:%2"_s.arg(QString::fromLatin1(campo)).arg(static_cast<int>(aspecto));
    };
    EXPECT_EQ(
        avisos,
        (QStringList{aviso("NOME", EdEstado::Aspecto::Enabled), aviso("NOME", EdEstado::Aspecto::ReadOnly),
                     aviso("DATA", EdEstado::Aspecto::Visible),
                     aviso("FLAG", EdEstado::Aspecto::Enabled),  // the new row's expressions
                     aviso("NOME", EdEstado::Aspecto::Focus), aviso("NOME", EdEstado::Aspecto::Clear),
                     aviso("DATA", EdEstado::Aspecto::Required)}));
}

// Another user stored the key meanwhile: "Inserir novo" keeps the new row for another key,
// "Alterar este" goes to the stored row with what was typed; in import mode nobody is asked.
TEST_F(ModuloTabela, ADuplicateKeyIsAnsweredWithInserirNovoOrAlterarEste) {
    TTesteDMItem& dm = criarItem();
    dm.Abrir();
    TnClientDataSet& cds = dm.nClientDataSet();
    cds.FieldByName(u"CODIGO").Definicao()->SetAutoIncrementar(false);  // the key is typed
    gravarItem(5, u"DE OUTRO"_s);
    const QString pergunta = u"Registro com esta chave já cadastrada por outro usuário."_s;
    auto digitar = [&] {
        cds.Append();
        cds.FieldByName(u"CODIGO").SetAsInteger(5);
        cds.FieldByName(u"NOME").SetAsString(u"MEU"_s);
    };
    {
        RespostasDialogo respostas;
        respostas.responder(u"Inserir novo"_s, pergunta);
        digitar();
        EXPECT_THROW(cds.Post(), EnAbort);
        EXPECT_EQ(cds.State(), dsInsert);
        EXPECT_EQ(dm.Ed().Focado(), u"CODIGO"_s);
        EXPECT_EQ(respostas.perguntas().value(0).botoes, (QStringList{u"Inserir novo"_s, u"Alterar este"_s}));
        cds.Cancel();
    }
    {
        RespostasDialogo respostas;
        respostas.responder(u"Alterar este"_s, pergunta);
        digitar();
        EXPECT_THROW(cds.Post(), EnAbort);
        EXPECT_EQ(cds.State(), dsEdit);
        EXPECT_EQ(cds.FieldByName(u"CODIGO").AsInteger(), 5);
        EXPECT_EQ(cds.FieldByName(u"NOME").AsString(), u"MEU"_s);
        EXPECT_EQ(valorGravado(u"NOME"_s, 5).toString(), u"DE OUTRO"_s);
        cds.Post();
        EXPECT_EQ(valorGravado(u"NOME"_s, 5).toString(), u"MEU"_s);
        EXPECT_EQ(cds.RecordCount(), 1);
    }
    {
        RespostasDialogo respostas;
        dm.SetImportacao(true);
        digitar();
        try {
            cds.Post();
            ADD_FAILURE() << "stored twice";
        } catch (const EnError& erro) {
            EXPECT_TRUE(erro.message().startsWith(pergunta)) << erro.message().toStdString();
        }
        EXPECT_TRUE(respostas.perguntas().isEmpty());
        cds.Cancel();
        dm.SetImportacao(false);
    }
    EXPECT_EQ(itensGravados(), 1);
}

TEST_F(ModuloTabela, TheSelectionRestrictsTheRowsAndItsChangesAreFollowed) {
    gravarItem(1, u"A"_s, 1);
    gravarItem(2, u"B"_s, 2);
    gravarItem(3, u"C"_s, 2);
    TTesteDMItem& dm = criarItem();
    dm.Abrir();
    EXPECT_EQ(dm.nClientDataSet().RecordCount(), 1);

    nDMSelecao().DefinirEmpresa(2);
    nDMSelecao().ReconfigurarDM(u"CODIGOEMPRESA"_s);
    EXPECT_EQ(dm.nClientDataSet().RecordCount(), 2);

    // A manual selection opens one record, with a key added to the selection for the while.
    TTesteDMItem& um = criarItem(u"Individual"_s);
    {
        SelecaoTemporaria temporaria;
        temporaria.Param(u"CODIGO"_s, 3);
        um.SetVerificaSelecaoManual(u"CODIGOEMPRESA;CODIGO"_s);
        um.Abrir();
    }
    EXPECT_EQ(um.nClientDataSet().RecordCount(), 1);
    EXPECT_EQ(um.nClientDataSet().FieldByName(u"NOME").AsString(), u"C"_s);

    // A module never reads every row for want of a selection.
    nDMSelecao().DesfazerSelecao();
    TTesteDMItem& outro = criarItem(u"Outro"_s);
    EXPECT_THROW(outro.Abrir(), EnError);
    EXPECT_FALSE(outro.Aberto());
}

TEST_F(ModuloTabela, ClassOperationsAnswerBeforeAnyInstanceAndTheTwinIsReadOnly) {
    EXPECT_TRUE(TnDM::ModulosVivos().empty());
    EXPECT_EQ(Nutilform::ChavePrimaria(u"ttestedmitem"_s), u"CODIGOEMPRESA;CODIGO"_s);
    EXPECT_EQ(Nutilform::PegarVerificaSelecao(u"TTesteDMItem"_s), u"CodigoEmpresa"_s);
    EXPECT_EQ(Nutilform::PegarTipoObjeto(u"TTesteDMItem"_s), 1);
    EXPECT_EQ(Nutilform::PegarTipoObjeto(u"TesteDCItem"_s), 2);
    EXPECT_EQ(Nutilform::PegarTipoObjeto(u"TTesteInexistente"_s), 0);
    EXPECT_TRUE(TnDM::ModulosVivos().empty());

    gravarItem(1, u"A"_s);
    auto* consulta = Nutilform::CriarDM<TnDMClientDataSet>(u"TesteDCItem"_s);
    ASSERT_NE(consulta, nullptr);
    EXPECT_EQ(consulta->PegarTipoObjeto(), 2);
    consulta->Abrir();
    EXPECT_EQ(consulta->nClientDataSet().RecordCount(), 1);
    EXPECT_THROW(consulta->nClientDataSet().Append(), EnError);
    EXPECT_THROW(consulta->nClientDataSet().Edit(), EnError);
    EXPECT_THROW(consulta->nClientDataSet().Delete(), EnError);
    EXPECT_EQ(itensGravados(), 1);
}

TEST_F(ModuloTabela, ADetailShowsTheRowsOfItsMastersRowAndFillsNewRowsFromIt) {
    gravarItem(1, u"A"_s);
    gravarItem(2, u"B"_s);
    for (const auto& [codigo, item] : {std::pair{10, 1}, {11, 2}, {12, 2}})
        nDMConexao().ExecuteCommand(
            u"insert into TESTEFILHO (CODIGO, CODIGOEMPRESA, CODIGOITEM) values (:pCodigo, 1, :pItem)"_s,
            {codigo, item});
    TTesteDMItem& mestre = criarItem();
    mestre.Abrir();
    TnDMClientDataSet* detalhe = Nutilform::CriarDetalhe(mestre, u"ttestedmfilho"_s);
    ASSERT_NE(detalhe, nullptr);
    EXPECT_EQ(detalhe->DmMaster(), &mestre);
    EXPECT_EQ(detalhe->nClientDataSet().RecordCount(), 1);

    mestre.nClientDataSet().Next();
    EXPECT_EQ(detalhe->nClientDataSet().RecordCount(), 2);
    TnClientDataSet& filhos = detalhe->nClientDataSet();
    filhos.Append();
    EXPECT_EQ(filhos.FieldByName(u"CODIGOITEM").AsInteger(), 2);
    EXPECT_EQ(filhos.FieldByName(u"CODIGOEMPRESA").AsInteger(), 1);
    filhos.Post();
    EXPECT_EQ(filhos.FieldByName(u"CODIGO").AsInteger(), 13);  // the next free key
    EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(u"TESTEFILHO"_s, u"CODIGO"_s, u"CODIGOITEM = 2"_s), 3);

    // The master frees the details it created.
    Nutilform::DestruirDM(u"TTesteDMItem"_s);
    EXPECT_TRUE(Nutilform::ModulosDaClasse(u"TTesteDMFilho"_s).empty());
}

// Import, maintenance-screen and suppression modes ask nothing; the insert-again mode of a screen
// starts a new row after a stored insert.
TEST_F(ModuloTabela, ModesDecideWhatTheModuleMayAskAndDo) {
    RespostasDialogo respostas;
    TTesteDMItem& dm = criarItem();
    EXPECT_TRUE(dm.PodeInteragir());
    dm.SetImportacao(true);
    EXPECT_FALSE(Ndialogs::PodePerguntar());
    dm.SetManutencaoTela(true);
    dm.SetImportacao(false);
    EXPECT_FALSE(Ndialogs::PodePerguntar());
    dm.SetManutencaoTela(false);
    dm.SetSupressao(true);
    EXPECT_FALSE(dm.PodeInteragir());
    dm.SetSupressao(false);
    EXPECT_TRUE(Ndialogs::PodePerguntar());

    dm.Abrir();
    TnClientDataSet& cds = dm.nClientDataSet();
    dm.SetAutoInsert(true);
    cds.Append();
    cds.FieldByName(u"NOME").SetAsString(u"SEM TELA"_s);
    cds.Post();
    EXPECT_EQ(cds.State(), dsBrowse);  // only a screen inserts again
    dm.SetVisual(true);
    cds.Append();
    cds.FieldByName(u"NOME").SetAsString(u"NA TELA"_s);
    cds.Post();
    EXPECT_EQ(cds.State(), dsInsert);
    cds.Cancel();
    EXPECT_EQ(itensGravados(), 2);

    // A module without a table keeps its rows in memory; an import marks the rows it brings.
    auto* memoria = Nutilform::CriarDM<TnDMClientDataSet>(u"TTesteDMMemoria"_s);
    ASSERT_NE(memoria, nullptr);
    memoria->Abrir();
    TnClientDataSet& linhas = memoria->nClientDataSet();
    linhas.Append();
    EXPECT_TRUE(linhas.FieldByName(u"ORIGEMDADO").IsNull());
    linhas.Post();
    memoria->SetImportacao(true);
    linhas.Append();
    EXPECT_EQ(linhas.FieldByName(u"ORIGEMDADO").AsInteger(), 3);
    linhas.Post();
    memoria->SetImportacao(false);
    EXPECT_EQ(linhas.RecordCount(), 2);
    EXPECT_EQ(linhas.ChangeCount(), 2);
}

}  // namespace
