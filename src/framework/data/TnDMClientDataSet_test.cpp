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

// The modules the data-module tests reach by name: a register over TESTEITEM that writes down
// every hook it hears, its lookup twin and a detail over TESTEFILHO.
namespace {

QStringList eventos;
int chamadasDobro = 0;
int chamadasVisivel = 0;
int chamadasConta = 0;

[[maybe_unused]] const bool funcoesRegistradas = [] {
    auto& funcoes = Nfieldexpressions_u::FieldExpressionFunctions();
    funcoes.RegisterFunction(QStringLiteral("TESTEDOBRO"), [](const QStringList& argumentos) -> QVariant {
        ++chamadasDobro;
        return QString(argumentos.value(0)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() * 2;
    });
    funcoes.RegisterFunction(QStringLiteral("TESTECONTA"), [](const QStringList& argumentos) -> QVariant {
        ++chamadasConta;
        return argumentos.value(0) == QLatin1String("1");
    });
    funcoes.RegisterFunction(QStringLiteral("TESTEVISIVEL"), [](const QStringList&) -> QVariant {
        ++chamadasVisivel;
        return true;
    });
    return true;
}();

QString remetente(const TnSender& sender) {
    return sender.EhDataSet() ? QStringLiteral("dataset") : sender.Field()->FieldName();
}

QString tipo(TUpdateKind kind) {
    return kind == ukInsert   ? QStringLiteral("insert")
           : kind == ukModify ? QStringLiteral("modify")
                              : QStringLiteral("delete");
}

}  // namespace

class TTesteDMItem : public TnDMClientDataSet {
  public:
    void DataModuleCreate() override {
        TnDMClientDataSet::DataModuleCreate();
        eventos << QStringLiteral("DataModuleCreate");
        RegistrarHandler(QStringLiteral("nClientDataSetNOMEChange"), &TTesteDMItem::nClientDataSetNOMEChange);
    }
    void DataModuleDestroy() override {
        TnDMClientDataSet::DataModuleDestroy();
        eventos << QStringLiteral("DataModuleDestroy");
    }
    void AntesConfigurar(TnFrm* form) override {
        TnDMClientDataSet::AntesConfigurar(form);
        eventos << QStringLiteral("AntesConfigurar");
    }
    void DepoisConfigurar(TnFrm* form) override {
        TnDMClientDataSet::DepoisConfigurar(form);
        eventos << QStringLiteral("DepoisConfigurar");
    }
    void ConfigurarTabela() override {
        TnDMClientDataSet::ConfigurarTabela();
        eventos << QStringLiteral("ConfigurarTabela");
    }
    void ConfigurarCampo(const TnSender& sender) override {
        TnDMClientDataSet::ConfigurarCampo(sender);
        eventos << QStringLiteral("ConfigurarCampo(%1)").arg(remetente(sender));
    }
    void ConfigurarAutoValor(const TnSender& sender) override {
        TnDMClientDataSet::ConfigurarAutoValor(sender);
        eventos << QStringLiteral("ConfigurarAutoValor(%1)").arg(remetente(sender));
    }
    void ConfigurarAutoRequerido(const TnSender& sender) override {
        TnDMClientDataSet::ConfigurarAutoRequerido(sender);
        eventos << QStringLiteral("ConfigurarAutoRequerido(%1)").arg(remetente(sender));
    }
    // A name may not be "PROIBIDO".
    void ValidarDado() override {
        TnDMClientDataSet::ValidarDado();
        eventos << QStringLiteral("ValidarDado");
        if (nClientDataSet().FieldByName(u"NOME").AsString() == QLatin1String("PROIBIDO"))
            throw EnField(QStringLiteral("NOME"), QStringLiteral("Este nome não pode ser usado."));
    }

    void nClientDataSetBeforeOpen(TnClientDataSet& d) override { anotar(d, "BeforeOpen"); }
    void nClientDataSetAfterOpen(TnClientDataSet& d) override { anotar(d, "AfterOpen"); }
    void nClientDataSetBeforeInsert(TnClientDataSet& d) override { anotar(d, "BeforeInsert"); }
    // New rows are of the selected company.
    void nClientDataSetNewRecord(TnClientDataSet& d) override {
        TnDMClientDataSet::nClientDataSetNewRecord(d);
        eventos << QStringLiteral("NewRecord");
        d.FieldByName(u"CODIGOEMPRESA")
            .SetValue(nDMSelecao().GetParams().ParamByName(QStringLiteral("CodigoEmpresa")).Value());
    }
    void nClientDataSetAfterInsert(TnClientDataSet& d) override { anotar(d, "AfterInsert"); }
    void nClientDataSetBeforeEdit(TnClientDataSet& d) override { anotar(d, "BeforeEdit"); }
    void nClientDataSetAfterEdit(TnClientDataSet& d) override { anotar(d, "AfterEdit"); }
    void nClientDataSetBeforePost(TnClientDataSet& d) override { anotar(d, "BeforePost"); }
    void nClientDataSetAfterPost(TnClientDataSet& d) override {
        TnDMClientDataSet::nClientDataSetAfterPost(d);
        eventos << QStringLiteral("AfterPost(CODIGO=%1)").arg(d.FieldByName(u"CODIGO").AsString());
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
        eventos << QStringLiteral("BeforeUpdateRecord(%1)").arg(tipo(kind));
        if (kind != ukDelete && PegarValorDelta(delta, u"NOME").toString() == QLatin1String("FALHA"))
            throw EnError(QStringLiteral("Falha do gancho."));
    }
    void nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& d, TnDelta& delta,
                                           TUpdateKind kind) override {
        TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(sender, d, delta, kind);
        eventos << QStringLiteral("AfterUpdateRecord(%1, CODIGO=%2)")
                       .arg(tipo(kind), PegarValorDelta(delta, u"CODIGO").toString());
    }

    void nClientDataSetNOMEChange(TnField& field) {
        eventos << QStringLiteral("Change(%1)").arg(field.FieldName());
    }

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
    d.Tabela(QStringLiteral("TESTEITEM"))
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA;CODIGO"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGO"))
        .VerificaSelecao(QStringLiteral("CodigoEmpresa"))
        .PodeAlterarChave(false)
        .CadCons(QStringLiteral("TesteDCItem"))
        .Detalhe(QStringLiteral("TTesteDMFilho"), QStringLiteral("CODIGOEMPRESA;CODIGO"),
                 QStringLiteral("CODIGOEMPRESA;CODIGOITEM"));
    d.inteiro(QStringLiteral("CODIGOEMPRESA")).Required(true).DisplayLabel(QStringLiteral("Empresa"));
    d.inteiro(QStringLiteral("CODIGO"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Código"))
        .AutoIncrementar(true)
        .NomeSequence(QStringLiteral("DYN_GENCODIGOTESTE(CODIGOEMPRESA)"));
    d.texto(QStringLiteral("NOME"), 20)
        .Required(true)
        .DisplayLabel(QStringLiteral("Nome"))
        .UpperCase(true)
        .ExpressaoVisible(QStringLiteral("EXTERNO(\"TESTEVISIVEL\", [CODIGOEMPRESA])"))
        .OnChange(QStringLiteral("nClientDataSetNOMEChange"));
    d.texto(QStringLiteral("FLAG"), 1)
        .DisplayLabel(QStringLiteral("Especial"))
        .ExpressaoEnabled(QStringLiteral("IGUAL(FORMSTATE(), \"dsInsert\")"))
        .Dicionario(QStringLiteral("DICSIMNAO"))
        .DefaultExpression(QStringLiteral("'0'"));
    d.decimal(QStringLiteral("VALOR"), 18, 2)
        .DisplayLabel(QStringLiteral("Valor"))
        .ExpressaoEnabled(QStringLiteral("IGUAL(FLAG, 1)"))
        .ExpressaoRequired(QStringLiteral("IGUAL(FLAG, 1)"))
        .ExpressaoClear(QStringLiteral("IGUAL(FLAG, 0)"));
    d.decimal(QStringLiteral("FATOR"), 18, 4)
        .DisplayLabel(QStringLiteral("Fator"))
        .ExpressaoValue(QStringLiteral("IF(VAZIO(VALOR), 0, EXTERNO(\"TESTEDOBRO\", [VALOR]))"))
        .ForcarValor(true)
        .PermiteAlterarValorCloud(true);
    d.data(QStringLiteral("DATA"))
        .DisplayLabel(QStringLiteral("Data"))
        .ExpressaoValue(QStringLiteral("IF(IGUAL(FLAG, 1), \"31/01/2024\", )"))
        .ExpressaoMask(QStringLiteral("IF(IGUAL(FLAG, 1), \"99/99/9999\", \"\")"));
    d.dataHora(QStringLiteral("QUANDO"))
        .DisplayLabel(QStringLiteral("Quando"))
        .ExpressaoVisible(QStringLiteral("EXTERNO(\"TESTEVISIVEL\", [CODIGOEMPRESA])"));
}

const RegistroDescricaoModulo descricaoItem("TTesteDMItem", declararItem);
const RegistroDescricaoModulo descricaoConsulta("TTesteDCItem", [](DescricaoModulo& d) {
    declararItem(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(QStringLiteral("TesteDMItem"));
});
// Rows in memory only: no table, nothing stored.
const RegistroDescricaoModulo descricaoMemoria("TTesteDMMemoria", [](DescricaoModulo& d) {
    d.texto(QStringLiteral("NOME"), 20);
    d.inteiroPequeno(QStringLiteral("ORIGEMDADO")).Dicionario(QStringLiteral("ORIGEMDADO"));
});
// A field whose expressions read different fields, and one enabling expression shared by fields
// on both sides of a field it reads that an expression writes.
const RegistroDescricaoModulo descricaoExpressoes("TTesteDMExpressoes", [](DescricaoModulo& d) {
    d.inteiro(QStringLiteral("A"));
    d.inteiro(QStringLiteral("B"));
    d.inteiro(QStringLiteral("ANTES")).ExpressaoEnabled(QStringLiteral("IGUAL(COPIA, 1)"));
    d.inteiro(QStringLiteral("COPIA")).ExpressaoValue(QStringLiteral("A")).ForcarValor(true);
    d.inteiro(QStringLiteral("DEPOIS")).ExpressaoEnabled(QStringLiteral("IGUAL(COPIA, 1)"));
    d.inteiro(QStringLiteral("X"))
        .ExpressaoValue(QStringLiteral("B"))
        .ForcarValor(true)
        .ExpressaoVisible(QStringLiteral("EXTERNOSEMCACHE(\"TESTECONTA\", [A])"));
});
const RegistroDescricaoModulo descricaoFilho("TTesteDMFilho", [](DescricaoModulo& d) {
    d.Tabela(QStringLiteral("TESTEFILHO"))
        .ChavePrimaria(QStringLiteral("CODIGO"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGO"));
    d.inteiro(QStringLiteral("CODIGO")).Required(true).AutoIncrementar(true);
    d.inteiro(QStringLiteral("CODIGOEMPRESA"));
    d.inteiro(QStringLiteral("CODIGOITEM"));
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
    cds.FieldByName(u"NOME").SetText(QStringLiteral("um"));
    cds.Post();
    dm.ChecarConfigurarCampo(QStringLiteral("nome"));
    dm.ChecarConfigurarAutoValor(QStringLiteral("NOME"));
    cds.Delete();
    Nutilform::DestruirDM(QStringLiteral("TTesteDMItem"));

    const QStringList linha = {QStringLiteral("ConfigurarCampo(dataset)"),
                               QStringLiteral("ConfigurarAutoRequerido(dataset)")};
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
    gravarItem(7, QStringLiteral("SETE"));
    TTesteDMItem& dm = criarItem();
    dm.Abrir();
    TnClientDataSet& cds = dm.nClientDataSet();
    for (const char* nome : {"oito", "nove"}) {
        cds.Append();
        EXPECT_TRUE(cds.FieldByName(u"CODIGO").IsNull());
        cds.FieldByName(u"NOME").SetText(QString::fromLatin1(nome));
        cds.Post();
    }
    EXPECT_TRUE(eventos.contains(QStringLiteral("AfterPost(CODIGO=8)")));
    EXPECT_EQ(cds.FieldByName(u"CODIGO").AsInteger(), 9);
    EXPECT_EQ(valorGravado(QStringLiteral("NOME"), 9).toString(),
              QStringLiteral("NOVE"));  // typed in upper case
    EXPECT_EQ(cds.ChangeCount(), 0);    // stored at post: nothing left for an apply
    EXPECT_EQ(valorGravado(QStringLiteral("FLAG"), 8).toString(), QStringLiteral("0"));

    cds.Edit();
    cds.FieldByName(u"NOME").SetAsString(QStringLiteral("OITO E MEIO"));
    cds.Post();
    EXPECT_EQ(valorGravado(QStringLiteral("NOME"), 9).toString(), QStringLiteral("OITO E MEIO"));
    EXPECT_TRUE(eventos.contains(QStringLiteral("AfterUpdateRecord(modify, CODIGO=9)")));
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
        cds.FieldByName(u"FLAG").SetAsString(QStringLiteral("1"));
        cds.FieldByName(u"VALOR").SetAsFloat(2);
        EXPECT_EQ(cds.FieldByName(u"FATOR").AsFloat(), 4.0);
        dm.MarcarValorDigitadoCloud(QStringLiteral("fator"));
        cds.FieldByName(u"FATOR").SetAsFloat(7);
        cds.FieldByName(u"VALOR").SetAsFloat(3);
        EXPECT_EQ(cds.FieldByName(u"FATOR").AsFloat(), web ? 7.0 : 6.0);
        cds.Cancel();
        cds.Append();  // the mark went with the cancelled row
        cds.FieldByName(u"FLAG").SetAsString(QStringLiteral("1"));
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
        {"validation",
         [](TnClientDataSet& d) { d.FieldByName(u"NOME").SetAsString(QStringLiteral("PROIBIDO")); },
         QStringLiteral("NOME"), QStringLiteral("Este nome não pode ser usado.")},
        {"required field", [](TnClientDataSet&) {}, QStringLiteral("NOME"),
         QStringLiteral("Campo Nome é obrigatório.")},
        {"required by expression",
         [](TnClientDataSet& d) {
             d.FieldByName(u"NOME").SetAsString(QStringLiteral("A"));
             d.FieldByName(u"FLAG").SetAsString(QStringLiteral("1"));
         },
         QStringLiteral("VALOR"), QStringLiteral("Campo Valor é obrigatório.")},
        {"provider hook",
         [](TnClientDataSet& d) { d.FieldByName(u"NOME").SetAsString(QStringLiteral("FALHA")); }, QString(),
         QStringLiteral("Falha do gancho.")},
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
    cds.FieldByName(u"NOME").SetAsString(QStringLiteral("FALHA"));
    EXPECT_THROW(cds.Post(), EnError);
    EXPECT_EQ(cds.FieldByName(u"NOME").AsString(), QStringLiteral("FALHA"));
    cds.FieldByName(u"NOME").SetAsString(QStringLiteral("CERTO"));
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
        {"wrong type", [&] { cds.FieldByName(u"CODIGOEMPRESA").SetAsString(QStringLiteral("abc")); },
         QStringLiteral("CODIGOEMPRESA"), QStringLiteral("Empresa")},
        {"too long", [&] { cds.FieldByName(u"NOME").SetAsString(QString(21, QLatin1Char('x'))); },
         QStringLiteral("NOME"), QStringLiteral("o máximo é 20")},
        {"unknown field", [&] { cds.FieldByName(u"INEXISTENTE"); }, QString(), QStringLiteral("INEXISTENTE")},
        {"unknown field state", [&] { dm.EdEnabledField(QStringLiteral("INEXISTENTE"), false); }, QString(),
         QStringLiteral("INEXISTENTE")},
        {"filter that does not read", [&] { cds.SetFilter(QStringLiteral("NOME = ")); }, QString(),
         QStringLiteral("NOME = ")},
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
    gravarItem(1, QStringLiteral("A"));
    gravarItem(2, QStringLiteral("B"));
    TTesteDMItem& dm = criarItem();
    dm.Abrir();
    TnClientDataSet& cds = dm.nClientDataSet();
    // Two expressions make the same EXTERNO call: one call per row configuration.
    EXPECT_EQ(chamadasVisivel, 1);
    cds.Next();
    EXPECT_EQ(chamadasVisivel, 2);

    EXPECT_FALSE(dm.EdEnabledField(QStringLiteral("FLAG")));  // typed only in a new row (FORMSTATE)
    cds.Append();
    EXPECT_TRUE(dm.EdEnabledField(QStringLiteral("FLAG")));
    EXPECT_FALSE(dm.EdEnabledField(QStringLiteral("VALOR")));
    EXPECT_FALSE(dm.EdRequiredField(QStringLiteral("VALOR")));
    EXPECT_TRUE(cds.FieldByName(u"DATA").IsNull());
    EXPECT_EQ(dm.Ed().Mask(QStringLiteral("DATA")), QString());
    const int visivelAntes = chamadasVisivel;
    cds.FieldByName(u"FLAG").SetAsString(QStringLiteral("1"));
    EXPECT_TRUE(dm.EdEnabledField(QStringLiteral("VALOR")));
    EXPECT_TRUE(cds.FieldByName(u"VALOR").Required());
    EXPECT_EQ(chamadasVisivel, visivelAntes);  // nothing that reads FLAG calls it
    // A value that is not forced only fills an empty field.
    EXPECT_EQ(cds.FieldByName(u"DATA").AsDate(), QDate(2024, 1, 31));
    EXPECT_EQ(dm.Ed().Mask(QStringLiteral("DATA")), QStringLiteral("99/99/9999"));
    cds.FieldByName(u"DATA").SetAsDate(QDate(2024, 2, 1));
    cds.FieldByName(u"FLAG").SetAsString(QStringLiteral("0"));
    cds.FieldByName(u"FLAG").SetAsString(QStringLiteral("1"));
    EXPECT_EQ(cds.FieldByName(u"DATA").AsDate(), QDate(2024, 2, 1));

    const int dobroAntes = chamadasDobro;
    cds.FieldByName(u"VALOR").SetAsFloat(12.5);
    EXPECT_EQ(cds.FieldByName(u"FATOR").AsFloat(), 25.0);  // forced value, from the field it reads
    EXPECT_EQ(chamadasDobro, dobroAntes + 1);
    cds.FieldByName(u"NOME").SetAsString(QStringLiteral("C"));
    EXPECT_EQ(chamadasDobro, dobroAntes + 1);
    cds.FieldByName(u"FATOR").SetAsFloat(1);  // a forced value is imposed again when VALOR changes
    cds.FieldByName(u"VALOR").SetAsFloat(3);
    EXPECT_EQ(cds.FieldByName(u"FATOR").AsFloat(), 6.0);

    // FLAG back to "0": VALOR is cleared, and FATOR, which reads VALOR, follows.
    cds.FieldByName(u"FLAG").SetAsString(QStringLiteral("0"));
    EXPECT_TRUE(cds.FieldByName(u"VALOR").IsNull());
    EXPECT_EQ(cds.FieldByName(u"FATOR").AsFloat(), 0.0);
    EXPECT_FALSE(dm.EdRequiredField(QStringLiteral("VALOR")));
    cds.Post();
    EXPECT_EQ(valorGravado(QStringLiteral("FATOR"), 3).toDouble(), 0.0);
    EXPECT_FALSE(dm.EdEnabledField(QStringLiteral("FLAG")));
    cds.Edit();
    EXPECT_FALSE(dm.EdEnabledField(QStringLiteral("FLAG")));
    cds.Cancel();
}

// A change re-evaluates the expressions that read the changed field, not the other expressions of
// their fields; an expression several fields share follows every value written before it.
TEST_F(ModuloTabela, AChangeEvaluatesOnlyTheExpressionsThatReadIt) {
    auto* dm = Nutilform::CriarDM<TnDMClientDataSet>(QStringLiteral("TTesteDMExpressoes"));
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
    EXPECT_TRUE(dm->EdVisibleField(QStringLiteral("X")));
    for (const char* campo : {"ANTES", "DEPOIS"})
        EXPECT_TRUE(dm->EdEnabledField(QLatin1String(campo))) << campo;
    cds.FieldByName(u"A").SetAsInteger(2);
    EXPECT_FALSE(dm->EdVisibleField(QStringLiteral("X")));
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
    Nutilform::DestruirDM(QStringLiteral("TTesteDMExpressoes"));
}

TEST_F(ModuloTabela, FieldStateWorksWithoutAScreenAndIsObserved) {
    TTesteDMItem& dm = criarItem();
    dm.Abrir();
    QStringList avisos;
    dm.Ed().AddObserver([&](const QString& campo, EdEstado::Aspecto aspecto) {
        avisos << QStringLiteral("%1:%2").arg(campo).arg(static_cast<int>(aspecto));
    });
    dm.EdEnabledField(QStringLiteral("nome"), false);
    dm.EdEnabledField(QStringLiteral("NOME"), false);  // no change, no notice
    EXPECT_FALSE(dm.EdEnabledField(QStringLiteral("Nome")));
    dm.EdReadOnlyField(QStringLiteral("NOME"), true);
    dm.EdVisibleField(QStringLiteral("DATA"), false);
    EXPECT_FALSE(dm.EdVisibleField(QStringLiteral("DATA")));
    EXPECT_EQ(dm.EdFindFieldControl(QStringLiteral("NOME")), nullptr);

    TnClientDataSet& cds = dm.nClientDataSet();
    cds.Append();
    cds.FieldByName(u"NOME").SetAsString(QStringLiteral("ESCRITO"));  // read-only is the screen's only
    dm.EdFocusedField(QStringLiteral("nome"));
    EXPECT_EQ(dm.Ed().Focado(), QStringLiteral("NOME"));
    dm.EdClearField(QStringLiteral("NOME"));
    EXPECT_TRUE(cds.FieldByName(u"NOME").IsNull());
    dm.EdRequiredField(QStringLiteral("DATA"), true);
    EXPECT_TRUE(cds.FieldByName(u"DATA").Required());

    const auto aviso = [](const char* campo, EdEstado::Aspecto aspecto) {
        return QStringLiteral("%1:%2").arg(QString::fromLatin1(campo)).arg(static_cast<int>(aspecto));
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
    gravarItem(5, QStringLiteral("DE OUTRO"));
    const QString pergunta = QStringLiteral("Registro com esta chave já cadastrada por outro usuário.");
    auto digitar = [&] {
        cds.Append();
        cds.FieldByName(u"CODIGO").SetAsInteger(5);
        cds.FieldByName(u"NOME").SetAsString(QStringLiteral("MEU"));
    };
    {
        RespostasDialogo respostas;
        respostas.responder(QStringLiteral("Inserir novo"), pergunta);
        digitar();
        EXPECT_THROW(cds.Post(), EnAbort);
        EXPECT_EQ(cds.State(), dsInsert);
        EXPECT_EQ(dm.Ed().Focado(), QStringLiteral("CODIGO"));
        EXPECT_EQ(respostas.perguntas().value(0).botoes,
                  (QStringList{QStringLiteral("Inserir novo"), QStringLiteral("Alterar este")}));
        cds.Cancel();
    }
    {
        RespostasDialogo respostas;
        respostas.responder(QStringLiteral("Alterar este"), pergunta);
        digitar();
        EXPECT_THROW(cds.Post(), EnAbort);
        EXPECT_EQ(cds.State(), dsEdit);
        EXPECT_EQ(cds.FieldByName(u"CODIGO").AsInteger(), 5);
        EXPECT_EQ(cds.FieldByName(u"NOME").AsString(), QStringLiteral("MEU"));
        EXPECT_EQ(valorGravado(QStringLiteral("NOME"), 5).toString(), QStringLiteral("DE OUTRO"));
        cds.Post();
        EXPECT_EQ(valorGravado(QStringLiteral("NOME"), 5).toString(), QStringLiteral("MEU"));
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
    gravarItem(1, QStringLiteral("A"), 1);
    gravarItem(2, QStringLiteral("B"), 2);
    gravarItem(3, QStringLiteral("C"), 2);
    TTesteDMItem& dm = criarItem();
    dm.Abrir();
    EXPECT_EQ(dm.nClientDataSet().RecordCount(), 1);

    nDMSelecao().DefinirEmpresa(2);
    nDMSelecao().ReconfigurarDM(QStringLiteral("CODIGOEMPRESA"));
    EXPECT_EQ(dm.nClientDataSet().RecordCount(), 2);

    // A manual selection opens one record, with a key added to the selection for the while.
    TTesteDMItem& um = criarItem(QStringLiteral("Individual"));
    {
        SelecaoTemporaria temporaria;
        temporaria.Param(QStringLiteral("CODIGO"), 3);
        um.SetVerificaSelecaoManual(QStringLiteral("CODIGOEMPRESA;CODIGO"));
        um.Abrir();
    }
    EXPECT_EQ(um.nClientDataSet().RecordCount(), 1);
    EXPECT_EQ(um.nClientDataSet().FieldByName(u"NOME").AsString(), QStringLiteral("C"));

    // A module never reads every row for want of a selection.
    nDMSelecao().DesfazerSelecao();
    TTesteDMItem& outro = criarItem(QStringLiteral("Outro"));
    EXPECT_THROW(outro.Abrir(), EnError);
    EXPECT_FALSE(outro.Aberto());
}

TEST_F(ModuloTabela, ClassOperationsAnswerBeforeAnyInstanceAndTheTwinIsReadOnly) {
    EXPECT_TRUE(TnDM::ModulosVivos().empty());
    EXPECT_EQ(Nutilform::ChavePrimaria(QStringLiteral("ttestedmitem")),
              QStringLiteral("CODIGOEMPRESA;CODIGO"));
    EXPECT_EQ(Nutilform::PegarVerificaSelecao(QStringLiteral("TTesteDMItem")),
              QStringLiteral("CodigoEmpresa"));
    EXPECT_EQ(Nutilform::PegarTipoObjeto(QStringLiteral("TTesteDMItem")), 1);
    EXPECT_EQ(Nutilform::PegarTipoObjeto(QStringLiteral("TesteDCItem")), 2);
    EXPECT_EQ(Nutilform::PegarTipoObjeto(QStringLiteral("TTesteInexistente")), 0);
    EXPECT_TRUE(TnDM::ModulosVivos().empty());

    gravarItem(1, QStringLiteral("A"));
    auto* consulta = Nutilform::CriarDM<TnDMClientDataSet>(QStringLiteral("TesteDCItem"));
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
    gravarItem(1, QStringLiteral("A"));
    gravarItem(2, QStringLiteral("B"));
    for (const auto& [codigo, item] : {std::pair{10, 1}, {11, 2}, {12, 2}})
        nDMConexao().ExecuteCommand(
            QStringLiteral(
                "insert into TESTEFILHO (CODIGO, CODIGOEMPRESA, CODIGOITEM) values (:pCodigo, 1, :pItem)"),
            {codigo, item});
    TTesteDMItem& mestre = criarItem();
    mestre.Abrir();
    TnDMClientDataSet* detalhe = Nutilform::CriarDetalhe(mestre, QStringLiteral("ttestedmfilho"));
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
    EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(QStringLiteral("TESTEFILHO"), QStringLiteral("CODIGO"),
                                               QStringLiteral("CODIGOITEM = 2")),
              3);

    // The master frees the details it created.
    Nutilform::DestruirDM(QStringLiteral("TTesteDMItem"));
    EXPECT_TRUE(Nutilform::ModulosDaClasse(QStringLiteral("TTesteDMFilho")).empty());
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
    cds.FieldByName(u"NOME").SetAsString(QStringLiteral("SEM TELA"));
    cds.Post();
    EXPECT_EQ(cds.State(), dsBrowse);  // only a screen inserts again
    dm.SetVisual(true);
    cds.Append();
    cds.FieldByName(u"NOME").SetAsString(QStringLiteral("NA TELA"));
    cds.Post();
    EXPECT_EQ(cds.State(), dsInsert);
    cds.Cancel();
    EXPECT_EQ(itensGravados(), 2);

    // A module without a table keeps its rows in memory; an import marks the rows it brings.
    auto* memoria = Nutilform::CriarDM<TnDMClientDataSet>(QStringLiteral("TTesteDMMemoria"));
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
