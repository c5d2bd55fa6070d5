#include "framework/dataset/TnClientDataSet.h"
#include "framework/dataset/Definicao.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>

#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

namespace {

// A dataset shaped like the books' tables: company, code, name, amount, date.
std::unique_ptr<TnClientDataSet> novoDataSet(const QString& name = u"cdsTeste"_s) {
    auto ds = std::make_unique<TnClientDataSet>(name);
    ds->FieldDefs().Add(u"CODIGOEMPRESA"_s, ftSmallint, 0, true);
    ds->FieldDefs().Add(u"CODIGO"_s, ftInteger, 0, true);
    ds->FieldDefs().Add(u"NOME"_s, ftString, 20);
    ds->FieldDefs().Add(u"VALOR"_s, ftFMTBcd, 2).Precision = 15;
    ds->FieldDefs().Add(u"DATA"_s, ftDate);
    ds->CreateDataSet();
    return ds;
}

void inserir(TnClientDataSet& ds, int empresa, int codigo, const QString& nome = QString(),
             const char* valor = nullptr) {
    ds.Append();
    ds.FieldByName("CODIGOEMPRESA").SetAsInteger(empresa);
    ds.FieldByName("CODIGO").SetAsInteger(codigo);
    if (!nome.isNull()) ds.FieldByName("NOME").SetAsString(nome);
    if (valor) ds.FieldByName("VALOR").SetAsString(QString::fromLatin1(valor));
    ds.Post();
}

// The codes of the view, first to last.
QList<int> codigos(TnClientDataSet& ds) {
    QList<int> result;
    const TnBookmark marca = ds.Bookmark();
    ds.First();
    while (!ds.Eof()) {
        result.append(ds.FieldByName("CODIGO").AsInteger());
        ds.Next();
    }
    if (!marca.isNull() && ds.BookmarkValid(marca)) ds.GotoBookmark(marca);
    return result;
}

// Records every dataset event by name.
struct Gravador {
    QStringList eventos;
    void ligar(TnClientDataSet& ds) {
        const auto registrar = [this](const char* nome) {
            return [this, nome](TnClientDataSet&) { eventos.append(QString::fromLatin1(nome)); };
        };
        ds.BeforeOpen = registrar("BeforeOpen");
        ds.AfterOpen = registrar("AfterOpen");
        ds.BeforeClose = registrar("BeforeClose");
        ds.AfterClose = registrar("AfterClose");
        ds.BeforeInsert = registrar("BeforeInsert");
        ds.AfterInsert = registrar("AfterInsert");
        ds.OnNewRecord = registrar("OnNewRecord");
        ds.BeforeEdit = registrar("BeforeEdit");
        ds.AfterEdit = registrar("AfterEdit");
        ds.BeforePost = registrar("BeforePost");
        ds.AfterPost = registrar("AfterPost");
        ds.BeforeCancel = registrar("BeforeCancel");
        ds.AfterCancel = registrar("AfterCancel");
        ds.BeforeDelete = registrar("BeforeDelete");
        ds.AfterDelete = registrar("AfterDelete");
        ds.BeforeScroll = registrar("BeforeScroll");
        ds.AfterScroll = registrar("AfterScroll");
    }
    QString texto() {
        const QString result = eventos.join(u',');
        eventos.clear();
        return result;
    }
};

template <typename F>
QString mensagemDe(F f) {
    try {
        f();
    } catch (const EnError& e) {
        return e.message();
    }
    return QString();
}

template <typename F>
QString campoDoErro(F f) {
    try {
        f();
    } catch (const EnField& e) {
        return e.fieldName();
    }
    return u"<nenhum EnField>"_s;
}

}  // namespace

// ---- structure ----

TEST(TnClientDataSetStructure, FieldsByNameIgnoringCaseAndByIndex) {
    auto ds = novoDataSet();
    EXPECT_EQ(ds->FieldCount(), 5);
    EXPECT_EQ(&ds->FieldByName("codigo"), &ds->FieldByName(u"CODIGO"));
    EXPECT_EQ(&ds->FieldByName(u"Nome"_s), &ds->Fields(2));
    EXPECT_EQ(ds->FindField("NAOEXISTE"), nullptr);
    const QString erro = mensagemDe([&] { ds->FieldByName("NAOEXISTE"); });
    EXPECT_TRUE(erro.contains(u"NAOEXISTE"_s)) << erro.toStdString();
    EXPECT_TRUE(erro.contains(u"cdsTeste"_s)) << erro.toStdString();
    EXPECT_EQ(ds->FieldByName("VALOR").Precision(), 15);
    EXPECT_EQ(ds->FieldByName("VALOR").Scale(), 2);
    EXPECT_EQ(ds->FieldByName("NOME").Size(), 20);
    EXPECT_TRUE(ds->FieldByName("CODIGO").Required());
    EXPECT_EQ(ds->FieldByName("DATA").DisplayLabel(), u"DATA"_s);
}

TEST(TnClientDataSetStructure, StoredFieldsOnlyWhileClosedCalculatedAnyTime) {
    auto ds = novoDataSet();
    EXPECT_FALSE(mensagemDe([&] { ds->AddField("OUTRO", ftInteger); }).isEmpty());
    TnField& calc = ds->AddCalculatedField("DOBRO", ftInteger);
    EXPECT_EQ(calc.FieldKind(), fkCalculated);
    EXPECT_EQ(calc.StorageIndex(), -1);
    ds->Close();
    ds->AddField("OUTRO", ftInteger);
    ds->Open();
    EXPECT_EQ(ds->FieldCount(), 7);
}

// ---- states and event order ----

TEST(TnClientDataSetEvents, OpenInsertPostEditCancelDeleteInOrder) {
    auto ds = std::make_unique<TnClientDataSet>(u"cds"_s);
    ds->AddField("CODIGO", ftInteger);
    Gravador g;
    g.ligar(*ds);

    ds->Open();
    EXPECT_EQ(g.texto(), u"BeforeOpen,AfterOpen"_s);
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_TRUE(ds->IsEmpty());

    ds->Append();
    EXPECT_EQ(g.texto(), u"BeforeInsert,BeforeScroll,OnNewRecord,AfterInsert,AfterScroll"_s);
    EXPECT_EQ(ds->State(), dsInsert);
    ds->FieldByName("CODIGO").SetAsInteger(1);
    ds->Post();
    EXPECT_EQ(g.texto(), u"BeforePost,AfterPost"_s);
    EXPECT_EQ(ds->State(), dsBrowse);

    ds->Edit();
    EXPECT_EQ(g.texto(), u"BeforeEdit,AfterEdit"_s);
    EXPECT_EQ(ds->State(), dsEdit);
    ds->Cancel();
    EXPECT_EQ(g.texto(), u"BeforeCancel,AfterCancel"_s);

    ds->Delete();
    EXPECT_EQ(g.texto(), u"BeforeDelete,BeforeScroll,AfterDelete,AfterScroll"_s);
    EXPECT_TRUE(ds->IsEmpty());

    ds->Close();
    EXPECT_EQ(g.texto(), u"BeforeClose,AfterClose"_s);
    EXPECT_EQ(ds->State(), dsInactive);
}

TEST(TnClientDataSetEvents, OpenWithRowsScrollsAndMovesFireScrollEventsEvenAtTheEnd) {
    auto ds = novoDataSet();
    inserir(*ds, 1, 1);
    inserir(*ds, 1, 2);
    Gravador g;
    g.ligar(*ds);
    ds->First();
    EXPECT_EQ(g.texto(), u"BeforeScroll,AfterScroll"_s);
    EXPECT_TRUE(ds->Bof());
    ds->Next();
    ds->Next();  // at the end: the platform still raises both
    EXPECT_EQ(g.texto(), u"BeforeScroll,AfterScroll,BeforeScroll,AfterScroll"_s);
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 2);
}

TEST(TnClientDataSetEvents, MovingWhileEditingPostsAModifiedRowAndCancelsAnUntouchedOne) {
    auto ds = novoDataSet();
    inserir(*ds, 1, 1);
    inserir(*ds, 1, 2);
    Gravador g;
    g.ligar(*ds);
    ds->First();
    ds->Edit();
    ds->FieldByName("NOME").SetAsString("A");
    g.texto();
    ds->Next();
    EXPECT_EQ(g.texto(), u"BeforePost,AfterPost,BeforeScroll,AfterScroll"_s);
    ds->Append();  // nothing set: Next cancels it
    g.texto();
    ds->First();
    EXPECT_EQ(g.texto(), u"BeforeCancel,AfterCancel,BeforeScroll,AfterScroll"_s);
    EXPECT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->FieldByName("NOME").AsString(), u"A"_s);
}

TEST(TnClientDataSetEvents, DefaultsComeBeforeOnNewRecordWhichLeavesTheRowUnmodified) {
    auto ds = novoDataSet();
    ds->FieldByName("NOME").SetDefaultExpression(u"'NOVO'"_s);
    ds->FieldByName("VALOR").SetDefaultValue(0);
    QString visto;
    ds->OnNewRecord = [&](TnClientDataSet& d) {
        visto = d.FieldByName("NOME").AsString();
        d.FieldByName("CODIGOEMPRESA").SetAsInteger(7);
    };
    ds->Append();
    EXPECT_EQ(visto, u"NOVO"_s);
    EXPECT_EQ(ds->FieldByName("CODIGOEMPRESA").AsInteger(), 7);
    EXPECT_EQ(ds->FieldByName("VALOR").AsBCD(), Bcd::fromInt(0));
    EXPECT_FALSE(ds->Modified());
}

TEST(TnClientDataSetEvents, AnAbortInBeforeInsertOrBeforeDeleteStopsTheOperation) {
    auto ds = novoDataSet();
    inserir(*ds, 1, 1);
    ds->BeforeDelete = [](TnClientDataSet&) { Abort(); };
    EXPECT_THROW(ds->Delete(), EnAbort);
    EXPECT_EQ(ds->RecordCount(), 1);
    ds->BeforeInsert = [](TnClientDataSet&) { Abort(); };
    EXPECT_THROW(ds->Append(), EnAbort);
    EXPECT_EQ(ds->State(), dsBrowse);
}

TEST(TnClientDataSetEvents, FrameworkFirstSubclassAndChainedSlots) {
    struct Base : TnClientDataSet {
        QStringList* log;
        explicit Base(QStringList* l) : log(l) { AddField("A", ftInteger); }
        void DoBeforePost() override {
            log->append(u"framework"_s);
            TnClientDataSet::DoBeforePost();
        }
    };
    QStringList log;
    Base ds(&log);
    ds.CreateDataSet();
    ds.BeforePost = [&](TnClientDataSet&) { log.append(u"modulo"_s); };
    // A screen that keeps the previous handler and calls it first.
    auto anterior = ds.BeforePost;
    ds.BeforePost = [&, anterior](TnClientDataSet& d) {
        anterior(d);
        log.append(u"tela"_s);
    };
    ds.Append();
    ds.FieldByName("A").SetAsInteger(1);
    ds.Post();
    EXPECT_EQ(log.join(u','), u"framework,modulo,tela"_s);
}

// ---- required, types and sizes ----

TEST(TnClientDataSetPost, RequiredIsCheckedAfterBeforePostAndNamesTheFirstEmptyField) {
    auto ds = novoDataSet();
    ds->FieldByName("CODIGO").SetDisplayLabel(u"Código"_s);
    ds->Append();
    ds->FieldByName("NOME").SetAsString("x");
    try {
        ds->Post();
        FAIL() << "Post sem os campos obrigatórios";
    } catch (const EnField& e) {
        EXPECT_EQ(e.fieldName(), u"CODIGOEMPRESA"_s);
        EXPECT_EQ(e.message(), u"Campo CODIGOEMPRESA é obrigatório."_s);
    }
    EXPECT_EQ(ds->State(), dsInsert);
    // BeforePost may still fill a required field.
    ds->BeforePost = [](TnClientDataSet& d) { d.FieldByName("CODIGOEMPRESA").SetAsInteger(1); };
    try {
        ds->Post();
        FAIL() << "CODIGO vazio";
    } catch (const EnField& e) {
        EXPECT_EQ(e.message(), u"Campo Código é obrigatório."_s);
    }
    ds->FieldByName("CODIGO").SetAsInteger(3);
    ds->Post();
    EXPECT_EQ(ds->RecordCount(), 1);
}

TEST(TnClientDataSetPost, AnEmptyTextIsEmptyForRequiredButNotNull) {
    auto ds = std::make_unique<TnClientDataSet>();
    ds->AddField("NOME", ftString, 10, true);
    ds->CreateDataSet();
    ds->Append();
    ds->FieldByName("NOME").SetAsString(QString(""));
    EXPECT_FALSE(ds->FieldByName("NOME").IsNull());
    EXPECT_EQ(campoDoErro([&] { ds->Post(); }), u"NOME"_s);
}

TEST(TnClientDataSetPost, AKeyGivenByTheStoreIsNotRequiredWhenTheRowIsNew) {
    auto ds = std::make_unique<TnClientDataSet>();
    ds->AddField("CHAVE", ftInteger, 0, true);
    ds->CreateDataSet();
    auto definicao = std::make_shared<TnDefinicao>();
    definicao->SetAutoIncrementar(true);
    ds->FieldByName("CHAVE").SetDefinicao(definicao);
    ds->Append();
    ds->Post();  // the provider gives the key when the row is stored
    ds->Edit();
    ds->FieldByName("CHAVE").Clear();
    EXPECT_EQ(campoDoErro([&] { ds->Post(); }), u"CHAVE"_s);  // a stored row keeps its key
}

TEST(TnClientDataSetFields, WrongTypesTooLongTextsAndRangesAreRefusedNamingTheField) {
    auto ds = novoDataSet();
    ds->Append();
    ds->FieldByName("CODIGO").SetAsInteger(5);
    EXPECT_EQ(campoDoErro([&] { ds->FieldByName("CODIGO").SetAsString("abc"); }), u"CODIGO"_s);
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 5);
    EXPECT_EQ(campoDoErro([&] { ds->FieldByName("CODIGO").SetValue(QDate(2024, 1, 31)); }), u"CODIGO"_s);
    EXPECT_EQ(campoDoErro([&] { ds->FieldByName("CODIGOEMPRESA").SetAsInteger(40000); }), u"CODIGOEMPRESA"_s);
    const QString longo = mensagemDe([&] { ds->FieldByName("NOME").SetAsString(QString(21, u'x')); });
    EXPECT_EQ(longo, u"O texto do campo NOME tem 21 caracteres; o máximo é 20."_s);
    ds->FieldByName("NOME").SetAsString(QString(20, u'x'));
    EXPECT_EQ(campoDoErro([&] { ds->FieldByName("DATA").SetAsString("31/02/2024"); }), u"DATA"_s);
    EXPECT_EQ(campoDoErro([&] { ds->FieldByName("VALOR").SetAsString("1234567890123456"); }), u"VALOR"_s);
    const QString tipo = mensagemDe([&] { ds->FieldByName("CODIGO").SetAsString("abc"); });
    EXPECT_EQ(tipo, u"O valor \"abc\" não é válido para o campo CODIGO (número inteiro)."_s);
}

TEST(TnClientDataSetFields, ConversionsToTheFieldsTypes) {
    auto ds = novoDataSet();
    ds->Append();
    TnField& codigo = ds->FieldByName("CODIGO");
    TnField& valor = ds->FieldByName("VALOR");
    TnField& data = ds->FieldByName("DATA");
    codigo.SetAsString(" 42 ");
    EXPECT_EQ(codigo.Value().metaType(), QMetaType::fromType<int>());
    EXPECT_EQ(codigo.AsInteger(), 42);
    codigo.SetAsFloat(2.5);  // half away from zero
    EXPECT_EQ(codigo.AsInteger(), 3);
    valor.SetAsString("1.234,565");
    EXPECT_EQ(valor.AsBCD(), Bcd::fromString(u"1234.57"));
    EXPECT_EQ(valor.AsBCD().scale(), 2);
    EXPECT_EQ(valor.AsString(), u"1234,57"_s);
    EXPECT_EQ(valor.DisplayText(), u"1.234,57"_s);
    EXPECT_EQ(valor.AsCurrency(), Currency::fromString(u"1234.57"));
    valor.SetAsFloat(0.1 + 0.2);
    EXPECT_EQ(valor.AsBCD(), Bcd::fromString(u"0.30"));
    data.SetAsString("31/01/2024");
    EXPECT_EQ(data.AsDate(), QDate(2024, 1, 31));
    data.SetAsString("2024-02-29");
    EXPECT_EQ(data.AsDateTime(), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    EXPECT_EQ(data.AsString(), u"29/02/2024"_s);
    data.SetAsString("");
    EXPECT_TRUE(data.IsNull());
    EXPECT_EQ(data.AsString(), QString());
    codigo.Clear();
    EXPECT_TRUE(codigo.IsNull());
    EXPECT_EQ(codigo.AsInteger(), 0);
    EXPECT_EQ(codigo.AsFloat(), 0.0);
}

TEST(TnClientDataSetFields, SettingNeedsEditOrInsertAndReadOnlyRefuses) {
    auto ds = novoDataSet();
    inserir(*ds, 1, 1);
    const QString erro = mensagemDe([&] { ds->FieldByName("NOME").SetAsString("x"); });
    EXPECT_TRUE(erro.contains(u"não está em edição"_s)) << erro.toStdString();
    ds->FieldByName("NOME").SetReadOnly(true);
    ds->Edit();
    EXPECT_EQ(campoDoErro([&] { ds->FieldByName("NOME").SetAsString("x"); }), u"NOME"_s);
}

TEST(TnClientDataSetFields, OnValidateSeesTheNewValueAndRestoresOnRaiseThenOnChange) {
    auto ds = novoDataSet();
    inserir(*ds, 1, 1, u"antigo"_s);
    QStringList log;
    TnField& nome = ds->FieldByName("NOME");
    nome.OnValidate = [&](TnField& f) {
        log.append(u"validate:"_s + f.AsString());
        if (f.AsString() == u"ruim"_s) throw EnField(f.FieldName(), u"Nome ruim."_s);
    };
    nome.OnChange = [&](TnField& f) { log.append(u"change:"_s + f.AsString()); };
    ds->Edit();
    EXPECT_THROW(nome.SetAsString("ruim"), EnField);
    EXPECT_EQ(nome.AsString(), u"antigo"_s);
    nome.SetAsString("bom");
    EXPECT_EQ(log.join(u','), u"validate:ruim,validate:bom,change:bom"_s);
    EXPECT_TRUE(ds->Modified());
}

TEST(TnClientDataSetFields, SetTextAndGetTextHandlersAndFormats) {
    auto ds = novoDataSet();
    TnField& codigo = ds->FieldByName("CODIGO");
    codigo.OnSetText = [](TnField& f, const QString& text) {
        f.SetAsInteger(text == u"um"_s ? 1 : text.toInt());
    };
    codigo.OnGetText = [](TnField& f, QString& text, bool display) {
        if (display) text = u"Cód. "_s + text;
        Q_UNUSED(f);
    };
    ds->FieldByName("VALOR").SetDisplayFormat(u"#,##0.00"_s);
    ds->FieldByName("DATA").SetDisplayFormat(u"mmm/yyyy"_s);
    ds->Append();
    codigo.SetText(u"um"_s);
    EXPECT_EQ(codigo.AsInteger(), 1);
    EXPECT_EQ(codigo.Text(), u"1"_s);
    EXPECT_EQ(codigo.DisplayText(), u"Cód. 1"_s);
    ds->FieldByName("VALOR").SetAsFloat(1234.5);
    EXPECT_EQ(ds->FieldByName("VALOR").DisplayText(), u"1.234,50"_s);
    ds->FieldByName("DATA").SetAsDate(QDate(2024, 3, 5));
    EXPECT_EQ(ds->FieldByName("DATA").DisplayText(), QDate(2024, 3, 5).toString(u"MMM/yyyy"_s));
    EXPECT_EQ(Nutil::FormatoDataQt(u"dd/mm/yyyy hh:nn:ss"_s), u"dd/MM/yyyy HH:mm:ss"_s);
    EXPECT_EQ(Nutil::FormatoDataQt(u"hh:mm"_s), u"HH:mm"_s);
}

TEST(TnClientDataSetFields, ControlEventsRunWithoutAScreen) {
    auto ds = novoDataSet();
    QStringList log;
    TnField& nome = ds->FieldByName("NOME");
    nome.OnEnter = [&](TnField&) { log.append(u"enter"_s); };
    nome.OnControlChange = [&](TnField&) { log.append(u"change"_s); };
    nome.OnExit = [&](TnField&) { log.append(u"exit"_s); };
    nome.DoEnter();
    nome.DoControlChange();
    nome.DoExit();
    EXPECT_EQ(log.join(u','), u"enter,change,exit"_s);
}

// ---- navigation ----

TEST(TnClientDataSetNavigation, EofBofRecNoMoveByAndTheDeleteLoops) {
    auto ds = novoDataSet();
    for (int i = 1; i <= 5; ++i) inserir(*ds, 1, i);
    ds->Last();
    EXPECT_TRUE(ds->Eof());
    EXPECT_FALSE(ds->Bof());
    EXPECT_EQ(ds->RecNo(), 5);
    ds->First();
    EXPECT_TRUE(ds->Bof());
    EXPECT_FALSE(ds->Eof());
    EXPECT_EQ(ds->MoveBy(3), 3);
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 4);
    EXPECT_EQ(ds->MoveBy(5), 1);
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->MoveBy(-10), -4);
    EXPECT_TRUE(ds->Bof());
    ds->SetRecNo(2);
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 2);

    // Forward: delete the even codes.
    ds->First();
    while (!ds->Eof()) {
        if (ds->FieldByName("CODIGO").AsInteger() % 2 == 0)
            ds->Delete();
        else
            ds->Next();
    }
    EXPECT_EQ(codigos(*ds), (QList<int>{1, 3, 5}));
    // Backward: delete everything above 1.
    ds->Last();
    while (!ds->Bof()) {
        if (ds->FieldByName("CODIGO").AsInteger() > 1)
            ds->Delete();
        else
            ds->Prior();
    }
    EXPECT_EQ(codigos(*ds), (QList<int>{1}));
    ds->Delete();
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_TRUE(ds->Eof());
    EXPECT_TRUE(ds->Bof());
    EXPECT_EQ(ds->RecNo(), -1);
    EXPECT_FALSE(mensagemDe([&] { ds->Delete(); }).isEmpty());
}

TEST(TnClientDataSetNavigation, InsertGoesBeforeTheCurrentRowInNaturalOrder) {
    auto ds = novoDataSet();
    inserir(*ds, 1, 1);
    inserir(*ds, 1, 3);
    ds->Last();
    ds->Insert();
    ds->FieldByName("CODIGOEMPRESA").SetAsInteger(1);
    ds->FieldByName("CODIGO").SetAsInteger(2);
    ds->Post();
    EXPECT_EQ(ds->RecNo(), 2);
    ds->First();
    ds->Insert();
    ds->FieldByName("CODIGOEMPRESA").SetAsInteger(1);
    ds->FieldByName("CODIGO").SetAsInteger(0);
    ds->Post();
    EXPECT_EQ(codigos(*ds), (QList<int>{0, 1, 2, 3}));
    // Many inserts at one spot use up the gaps and renumber the order.
    ds->SetRecNo(2);
    for (int i = 0; i < 40; ++i) {
        ds->Insert();
        ds->FieldByName("CODIGOEMPRESA").SetAsInteger(1);
        ds->FieldByName("CODIGO").SetAsInteger(100 + i);
        ds->Post();
    }
    const QList<int> todos = codigos(*ds);
    EXPECT_EQ(todos.size(), 44);
    EXPECT_EQ(todos.front(), 0);
    EXPECT_EQ(todos[1], 139);
    EXPECT_EQ(todos[40], 100);
    EXPECT_EQ(todos[41], 1);
}

TEST(TnClientDataSetNavigation, BookmarksSurviveOtherDeletesAndIndexChanges) {
    auto ds = novoDataSet();
    for (int i = 1; i <= 4; ++i) inserir(*ds, 1, i);
    ds->SetRecNo(3);
    const TnBookmark terceiro = ds->Bookmark();
    ds->First();
    const TnBookmark primeiro = ds->Bookmark();
    ds->Delete();
    EXPECT_FALSE(ds->BookmarkValid(primeiro));
    EXPECT_TRUE(ds->BookmarkValid(terceiro));
    EXPECT_FALSE(mensagemDe([&] { ds->GotoBookmark(primeiro); }).isEmpty());
    ds->SetIndexFieldNames(u"NOME;CODIGO"_s);
    ds->GotoBookmark(terceiro);
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 3);
    ds->SetFilter(u"CODIGO <> 3"_s);
    ds->SetFiltered(true);
    EXPECT_FALSE(ds->BookmarkValid(terceiro));
    ds->SetFiltered(false);
    ds->Edit();
    EXPECT_TRUE(ds->Bookmark().isNull() == false);
    ds->Cancel();
    ds->Append();
    EXPECT_TRUE(ds->Bookmark().isNull());
    ds->Cancel();
}

// ---- indexes and searches ----

TEST(TnClientDataSetIndex, FindKeyKeepsWorkingAfterInsertsEditsAndDeletes) {
    auto ds = novoDataSet();
    ds->SetIndexFieldNames(u"CODIGOEMPRESA;CODIGO"_s);
    inserir(*ds, 2, 5);
    inserir(*ds, 1, 9);
    inserir(*ds, 1, 3);
    inserir(*ds, 2, 1);
    EXPECT_EQ(codigos(*ds), (QList<int>{3, 9, 1, 5}));
    EXPECT_TRUE(ds->FindKey({1, 9}));
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 9);
    ds->Edit();
    ds->FieldByName("CODIGOEMPRESA").SetAsInteger(3);
    ds->Post();
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 9);  // the posted row stays current
    EXPECT_EQ(codigos(*ds), (QList<int>{3, 1, 5, 9}));
    EXPECT_FALSE(ds->FindKey({1, 9}));
    EXPECT_TRUE(ds->FindKey({3, 9}));
    EXPECT_TRUE(ds->FindKey({2}));  // leading fields only: the first of the company
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 1);
    ds->Delete();
    EXPECT_TRUE(ds->FindKey({2}));
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 5);
    ds->FindNearest({2, 6});
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 9);
    ds->FindNearest({9});
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 9);  // none above: the last
    EXPECT_THROW(ds->FindKey({u"x"_s}), EnField);
    ds->SetIndexFieldNames(QString());
    EXPECT_EQ(codigos(*ds), (QList<int>{5, 9, 3}));  // natural order
    EXPECT_FALSE(mensagemDe([&] { ds->FindKey({1}); }).isEmpty());
    EXPECT_FALSE(mensagemDe([&] { ds->SetIndexFieldNames(u"NAOEXISTE"_s); }).isEmpty());
}

TEST(TnClientDataSetIndex, EqualKeysKeepTheirNaturalOrder) {
    auto ds = novoDataSet();
    ds->SetIndexFieldNames(u"CODIGOEMPRESA"_s);
    for (int i = 1; i <= 6; ++i) inserir(*ds, i % 2, i);
    EXPECT_EQ(codigos(*ds), (QList<int>{2, 4, 6, 1, 3, 5}));
    ds->FindKey({1});
    ds->Edit();
    ds->FieldByName("CODIGOEMPRESA").SetAsInteger(0);
    ds->Post();  // code 1 joins company 0 by its natural position
    EXPECT_EQ(codigos(*ds), (QList<int>{1, 2, 4, 6, 3, 5}));
}

TEST(TnClientDataSetIndex, NamedIndexesDescendingAndCaseInsensitive) {
    auto ds = novoDataSet();
    inserir(*ds, 1, 1, u"beta"_s);
    inserir(*ds, 1, 2, u"Alfa"_s);
    inserir(*ds, 1, 3, u"alfa"_s);
    inserir(*ds, 1, 4, u"Gama"_s);
    ds->SetIndexFieldNames(u"NOME"_s);
    EXPECT_EQ(codigos(*ds), (QList<int>{2, 4, 3, 1}));  // by character code: upper case first
    ds->AddIndex(u"PorNome"_s, u"NOME"_s, ixCaseInsensitive);
    ds->SetIndexName(u"PorNome"_s);
    EXPECT_EQ(ds->IndexFieldNames(), QString());
    EXPECT_EQ(codigos(*ds), (QList<int>{2, 3, 1, 4}));
    EXPECT_TRUE(ds->FindKey({u"ALFA"_s}));
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 2);
    ds->AddIndex(u"Desc"_s, u"CODIGO"_s, ixDescending);
    ds->SetIndexName(u"Desc"_s);
    EXPECT_EQ(codigos(*ds), (QList<int>{4, 3, 2, 1}));
    EXPECT_EQ(ds->IndexNames(), (QStringList{"DEFAULT_ORDER", "PorNome", "Desc"}));
    ds->SetIndexName(u"DEFAULT_ORDER"_s);
    EXPECT_EQ(codigos(*ds), (QList<int>{1, 2, 3, 4}));
    EXPECT_FALSE(mensagemDe([&] { ds->SetIndexName(u"Nenhum"_s); }).isEmpty());
}

TEST(TnClientDataSetIndex, LocateAndLookupWithOptionsOnIndexedAndOtherFields) {
    auto ds = novoDataSet();
    for (int i = 1; i <= 100; ++i) inserir(*ds, i % 3, i, u"Nome %1"_s.arg(i), "1,00");
    ds->SetIndexFieldNames(u"CODIGOEMPRESA;CODIGO"_s);
    Gravador g;
    g.ligar(*ds);
    EXPECT_TRUE(ds->Locate(u"CODIGO;CODIGOEMPRESA"_s, QVariantList{50, 2}));
    EXPECT_EQ(g.texto(), u"BeforeScroll,AfterScroll"_s);
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 50);
    EXPECT_FALSE(ds->Locate(u"CODIGO"_s, 500));
    EXPECT_EQ(g.texto(), u"BeforeScroll"_s);
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 50);
    // Not indexed: the first in view order (company, code) among the matches.
    EXPECT_TRUE(ds->Locate(u"NOME"_s, u"nome 7"_s, loCaseInsensitive));
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 7);
    EXPECT_TRUE(ds->Locate(u"NOME"_s, u"Nome 1"_s, loPartialKey));
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 12);  // company 0 comes first
    EXPECT_FALSE(ds->Locate(u"NOME"_s, u"nome 1"_s, loPartialKey));
    // The search index follows later edits.
    ds->Locate(u"CODIGO"_s, 30);
    ds->Edit();
    ds->FieldByName("NOME").SetAsString("Trinta");
    ds->Post();
    EXPECT_TRUE(ds->Locate(u"NOME"_s, u"trinta"_s, loCaseInsensitive));
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 30);
    EXPECT_FALSE(ds->Locate(u"NOME"_s, u"Nome 30"_s));
    // Lookup does not move.
    ds->First();
    EXPECT_EQ(ds->Lookup(u"CODIGO"_s, 77, u"NOME"_s).toString(), u"Nome 77"_s);
    const QVariant varios = ds->Lookup(u"CODIGO"_s, 77, u"CODIGOEMPRESA;NOME"_s);
    EXPECT_EQ(varios.toList(), (QVariantList{2, u"Nome 77"_s}));
    EXPECT_FALSE(ds->Lookup(u"CODIGO"_s, 777, u"NOME"_s).isValid());
    EXPECT_EQ(ds->RecNo(), 1);
    // Nulls are found by null.
    ds->Append();
    ds->FieldByName("CODIGOEMPRESA").SetAsInteger(9);
    ds->FieldByName("CODIGO").SetAsInteger(999);
    ds->Post();
    EXPECT_TRUE(ds->Locate(u"NOME"_s, QVariant()));
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 999);
}

TEST(TnClientDataSetIndex, RangesAndFiltersTogether) {
    auto ds = novoDataSet();
    for (int i = 1; i <= 20; ++i) inserir(*ds, i <= 10 ? 1 : 2, i, u"N%1"_s.arg(i), i % 2 ? "10,00" : "0");
    ds->SetIndexFieldNames(u"CODIGOEMPRESA;CODIGO"_s);
    ds->SetRange({2}, {2});
    EXPECT_EQ(ds->RecordCount(), 10);
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 11);
    ds->SetFilter(u"VALOR > 0 and CODIGO <= 15"_s);
    ds->SetFiltered(true);
    EXPECT_EQ(codigos(*ds), (QList<int>{11, 13, 15}));
    EXPECT_EQ(ds->RecordCount(), 3);
    ds->Last();
    EXPECT_EQ(ds->RecNo(), 3);
    EXPECT_FALSE(ds->FindKey({1, 3}));  // outside the range
    EXPECT_TRUE(ds->FindKey({2, 13}));
    EXPECT_FALSE(ds->Locate(u"CODIGO"_s, 12));  // filtered out
    // A posted row that leaves the view makes its neighbour current.
    ds->Edit();
    ds->FieldByName("VALOR").SetAsInteger(0);
    ds->Post();
    EXPECT_EQ(codigos(*ds), (QList<int>{11, 15}));
    ds->SetRange({1, 3}, {2, 11});
    EXPECT_EQ(codigos(*ds), (QList<int>{3, 5, 7, 9, 11}));
    ds->CancelRange();
    EXPECT_EQ(ds->RecordCount(), 7);  // odd codes up to 15 but 13
    ds->SetFiltered(false);
    EXPECT_EQ(ds->RecordCount(), 20);
    ds->OnFilterRecord = [](TnClientDataSet& d, bool& accept) {
        EXPECT_EQ(d.State(), dsFilter);
        accept = d.FieldByName("CODIGO").AsInteger() > 18;
    };
    ds->SetFilter(QString());
    ds->SetFiltered(true);
    EXPECT_EQ(codigos(*ds), (QList<int>{19, 20}));
    EXPECT_EQ(ds->State(), dsBrowse);
}

TEST(TnClientDataSetIndex, EditOrAddKeyAndSumFloatValue) {
    auto ds = std::make_unique<TnClientDataSet>();
    ds->AddField("CFOP", ftInteger);
    ds->AddField("TOTAL", ftFloat);
    ds->AddField("EXATO", ftCurrency);
    ds->CreateDataSet();
    ds->SetIndexFieldNames(u"CFOP"_s);
    const QList<std::pair<int, double>> lancamentos = {{5102, 10.1}, {1102, 5}, {5102, 0.2}, {5102, 0.1}};
    for (const auto& [cfop, valor] : lancamentos) {
        ds->EditOrAddKey({cfop});
        ds->SumFloatValue(u"TOTAL"_s, valor);
        ds->SumFloatValue(u"EXATO"_s, valor);
        ds->Post();
    }
    EXPECT_EQ(ds->RecordCount(), 2);
    ASSERT_TRUE(ds->FindKey({5102}));
    EXPECT_NEAR(ds->FieldByName("TOTAL").AsFloat(), 10.4, 1e-9);
    EXPECT_EQ(ds->FieldByName("EXATO").AsCurrency(), Currency::fromString(u"10.4"));
}

TEST(TnClientDataSetIndex, SavePointRestoresViewAndRow) {
    auto ds = novoDataSet();
    for (int i = 1; i <= 6; ++i) inserir(*ds, 1, i, u"N%1"_s.arg(7 - i));
    ds->SetFilter(u"CODIGO > 2"_s);
    ds->SetFiltered(true);
    ds->Locate(u"CODIGO"_s, 4);
    ds->SetSavePoint();
    ds->SetFiltered(false);
    ds->SetIndexFieldNames(u"NOME"_s);
    ds->First();
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 6);
    ds->RestoreSavePoint();
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 4);
    EXPECT_TRUE(ds->Filtered());
    EXPECT_EQ(ds->IndexFieldNames(), QString());
    EXPECT_EQ(codigos(*ds), (QList<int>{3, 4, 5, 6}));
}

// ---- change log ----

TEST(TnClientDataSetChangeLog, StatusOldValuesCancelAndMerge) {
    auto ds = novoDataSet();
    ds->LoadFromRows({{1, 1, "um", "1.00"}, {1, 2, "dois", "2.00"}, {1, 3, "tres", "3.00"}},
                     {"CODIGOEMPRESA", "CODIGO", "NOME", "VALOR"});
    EXPECT_EQ(ds->ChangeCount(), 0);
    ds->Locate(u"CODIGO"_s, 2);
    ds->Edit();
    ds->FieldByName("NOME").SetAsString("DOIS");
    EXPECT_EQ(ds->FieldByName("NOME").OldValue().toString(), u"dois"_s);
    EXPECT_EQ(ds->FieldByName("NOME").NewValue().toString(), u"DOIS"_s);
    EXPECT_FALSE(ds->FieldByName("VALOR").NewValue().isValid());
    ds->Post();
    EXPECT_EQ(ds->UpdateStatus(), usModified);
    EXPECT_EQ(ds->FieldByName("NOME").OldValue().toString(), u"dois"_s);
    EXPECT_TRUE(ds->FieldByName("NOME").Changed());
    ds->Edit();
    ds->FieldByName("NOME").SetAsString("Dois");
    ds->Post();
    EXPECT_EQ(ds->FieldByName("NOME").OldValue().toString(), u"dois"_s);
    inserir(*ds, 1, 4, u"quatro"_s);
    EXPECT_EQ(ds->UpdateStatus(), usInserted);
    EXPECT_FALSE(ds->FieldByName("NOME").OldValue().isValid());
    ds->Locate(u"CODIGO"_s, 1);
    ds->Delete();
    EXPECT_EQ(ds->ChangeCount(), 3);
    EXPECT_EQ(codigos(*ds), (QList<int>{2, 3, 4}));

    ds->CancelUpdates();
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_EQ(codigos(*ds), (QList<int>{1, 2, 3}));
    ds->Locate(u"CODIGO"_s, 2);
    EXPECT_EQ(ds->FieldByName("NOME").AsString(), u"dois"_s);
    EXPECT_EQ(ds->UpdateStatus(), usUnmodified);

    ds->Edit();
    ds->FieldByName("NOME").SetAsString("novo");
    ds->Post();
    inserir(*ds, 1, 5);
    ds->MergeChangeLog();
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_EQ(ds->UpdateStatus(), usUnmodified);
    ds->Locate(u"CODIGO"_s, 2);
    EXPECT_EQ(ds->FieldByName("NOME").OldValue().toString(), u"novo"_s);
    ds->CancelUpdates();
    EXPECT_EQ(codigos(*ds), (QList<int>{1, 2, 3, 5}));
}

TEST(TnClientDataSetChangeLog, InsertThenDeleteNetsNothingAndUnchangedEditLogsNothing) {
    auto ds = novoDataSet();
    inserir(*ds, 1, 1);
    ds->MergeChangeLog();
    ds->Edit();
    ds->FieldByName("CODIGO").SetAsInteger(1);
    ds->Post();
    EXPECT_EQ(ds->ChangeCount(), 0);
    inserir(*ds, 1, 2);
    EXPECT_EQ(ds->ChangeCount(), 1);
    ds->Delete();
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_TRUE(ds->Alteracoes().empty());
}

TEST(TnClientDataSetChangeLog, RevertRecordUndoLastChangeAndLogChangesOff) {
    auto ds = novoDataSet();
    ds->LoadFromRows({{1, 1, "um"}, {1, 2, "dois"}}, {"CODIGOEMPRESA", "CODIGO", "NOME"});
    ds->First();
    ds->Edit();
    ds->FieldByName("NOME").SetAsString("UM");
    ds->Post();
    ds->Next();
    ds->Edit();
    ds->FieldByName("NOME").SetAsString("DOIS");
    ds->Post();
    ds->First();
    ds->RevertRecord();
    EXPECT_EQ(ds->FieldByName("NOME").AsString(), u"um"_s);
    EXPECT_EQ(ds->ChangeCount(), 1);
    EXPECT_TRUE(ds->UndoLastChange(true));
    EXPECT_EQ(ds->FieldByName("NOME").AsString(), u"dois"_s);
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_FALSE(ds->UndoLastChange(false));

    ds->SetLogChanges(false);
    inserir(*ds, 1, 3);
    ds->First();
    ds->Delete();
    EXPECT_EQ(ds->ChangeCount(), 0);
    ds->SetLogChanges(true);
    ds->CancelUpdates();
    EXPECT_EQ(codigos(*ds), (QList<int>{2, 3}));
}

TEST(TnClientDataSetChangeLog, TheProviderReadsChangesInOrderAndSettlesThem) {
    auto ds = novoDataSet();
    ds->LoadFromRows({{1, 1, "um"}, {1, 2, "dois"}, {1, 3, "tres"}}, {"CODIGOEMPRESA", "CODIGO", "NOME"});
    const TnField& nome = ds->FieldByName("NOME");
    const TnField& codigo = ds->FieldByName("CODIGO");
    // Delete 1, then insert another 1 (the delete must be applied first), modify 3.
    ds->First();
    ds->Delete();
    inserir(*ds, 1, 1, u"novo um"_s);
    ds->Locate(u"CODIGO"_s, 3);
    ds->Edit();
    ds->FieldByName("NOME").SetAsString("TRES");
    ds->Post();
    ds->Edit();
    ds->FieldByName("VALOR").SetAsInteger(5);
    ds->Post();

    const auto alteracoes = ds->Alteracoes();
    ASSERT_EQ(alteracoes.size(), 3u);
    EXPECT_EQ(alteracoes[0].updateKind, ukDelete);
    EXPECT_EQ(alteracoes[0].OldValue(nome).toString(), u"um"_s);
    EXPECT_EQ(alteracoes[0].Value(codigo).toInt(), 1);
    EXPECT_EQ(alteracoes[1].updateKind, ukInsert);
    EXPECT_EQ(alteracoes[1].NewValue(nome).toString(), u"novo um"_s);
    EXPECT_FALSE(alteracoes[1].OldValue(nome).isValid());
    EXPECT_EQ(alteracoes[2].updateKind, ukModify);
    EXPECT_EQ(alteracoes[2].OldValue(nome).toString(), u"tres"_s);
    EXPECT_EQ(alteracoes[2].NewValue(nome).toString(), u"TRES"_s);
    EXPECT_TRUE(alteracoes[2].Changed(ds->FieldByName("VALOR")));
    EXPECT_FALSE(alteracoes[2].Changed(codigo));
    EXPECT_FALSE(alteracoes[2].NewValue(codigo).isValid());  // unchanged: empty
    EXPECT_EQ(alteracoes[2].Value(codigo).toInt(), 3);

    // The provider stores the key of the insert and settles two rows; the third fails.
    ds->DefinirValorSemLog(alteracoes[1].bookmark, codigo, 10);
    ds->MarcarAplicada(alteracoes[0].bookmark);
    ds->MarcarAplicada(alteracoes[1].bookmark);
    ds->MarcarFalha(alteracoes[2].bookmark, u"violação"_s);
    EXPECT_EQ(ds->ChangeCount(), 1);
    EXPECT_EQ(ds->MensagensFalha(), QStringList{u"violação"_s});
    EXPECT_EQ(codigos(*ds), (QList<int>{2, 3, 10}));
    ds->CancelUpdates();  // only the failed change is undone
    EXPECT_EQ(codigos(*ds), (QList<int>{2, 3, 10}));
    ds->Locate(u"CODIGO"_s, 3);
    EXPECT_EQ(ds->FieldByName("NOME").AsString(), u"tres"_s);
}

TEST(TnClientDataSetChangeLog, AKeyGivenAtStoreTimeKeepsIndexesInOrder) {
    auto ds = novoDataSet();
    ds->SetIndexFieldNames(u"CODIGO"_s);
    inserir(*ds, 1, 5);
    inserir(*ds, 1, 7);
    ds->Append();
    ds->FieldByName("CODIGOEMPRESA").SetAsInteger(1);
    ds->FieldByName("CODIGO").SetAsInteger(-1);  // provisional key
    ds->Post();
    EXPECT_EQ(codigos(*ds), (QList<int>{-1, 5, 7}));
    const TnBookmark nova = ds->Bookmark();
    ds->DefinirValorSemLog(nova, ds->FieldByName("CODIGO"), 6);
    EXPECT_EQ(ds->Bookmark(), nova);  // still current, now between 5 and 7
    EXPECT_EQ(codigos(*ds), (QList<int>{5, 6, 7}));
    EXPECT_TRUE(ds->FindKey({6}));
    EXPECT_EQ(ds->UpdateStatus(), usInserted);
    EXPECT_EQ(ds->Alteracoes().size(), 3u);
    EXPECT_TRUE(ds->Locate(u"CODIGOEMPRESA;CODIGO"_s, QVariantList{1, 6}));
    ds->UndoLastChange(false);  // the insert of 6 goes
    EXPECT_EQ(codigos(*ds), (QList<int>{5, 7}));
    EXPECT_FALSE(ds->FindKey({6}));
}

TEST(TnClientDataSetChangeLog, ManySettledChangesAreCompactedSafely) {
    auto ds = novoDataSet();
    ds->SetIndexFieldNames(u"CODIGO"_s);
    for (int i = 1; i <= 300; ++i) inserir(*ds, 1, i);
    for (const auto& alteracao : ds->Alteracoes()) ds->MarcarAplicada(alteracao.bookmark);
    EXPECT_EQ(ds->ChangeCount(), 0);
    ds->SetLogChanges(false);
    ds->First();
    for (int i = 0; i < 100; ++i) ds->Delete();
    ds->SetLogChanges(true);
    for (int i = 0; i < 100; ++i) ds->Delete();
    EXPECT_EQ(ds->ChangeCount(), 100);
    for (const auto& alteracao : ds->Alteracoes()) ds->MarcarAplicada(alteracao.bookmark);
    EXPECT_EQ(ds->RecordCount(), 100);
    ds->CancelUpdates();
    EXPECT_EQ(ds->RecordCount(), 100);
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 201);
}

// ---- copies and loading ----

TEST(TnClientDataSetCopies, CloneCopiesStructureAndRowsAndCopyFieldsGoesByName) {
    auto ds = novoDataSet();
    ds->FieldByName("NOME").SetDisplayLabel(u"Nome"_s);
    inserir(*ds, 1, 1, u"um"_s, "1,50");
    inserir(*ds, 1, 2, u"dois"_s);
    ds->SetFilter(u"CODIGO = 2"_s);
    ds->SetFiltered(true);
    auto clone = Nutildb::CloneCDS(*ds);
    EXPECT_EQ(clone->RecordCount(), 2);  // filter and range do not apply
    EXPECT_EQ(clone->ChangeCount(), 0);
    EXPECT_EQ(clone->FieldByName("NOME").DisplayLabel(), u"Nome"_s);
    EXPECT_EQ(clone->FieldByName("VALOR").AsBCD(), Bcd::fromString(u"1.50"));
    auto vazio = Nutildb::CloneCDS(*ds, false);
    EXPECT_TRUE(vazio->Active());
    EXPECT_TRUE(vazio->IsEmpty());
    EXPECT_EQ(vazio->FieldCount(), 5);

    auto destino = std::make_unique<TnClientDataSet>();
    destino->AddField("CODIGO", ftLargeint);
    destino->AddField("NOME", ftString, 50).SetReadOnly(true);
    destino->AddField("VALOR", ftString, 10);
    destino->AddField("EXTRA", ftInteger);
    destino->AddCalculatedField("CALC", ftInteger);
    destino->CreateDataSet();
    clone->First();
    destino->Append();
    EXPECT_EQ(destino->CopyFields(*clone), 2);  // CODIGO and VALOR; NOME is read-only
    EXPECT_EQ(destino->FieldByName("CODIGO").AsLargeInt(), 1);
    EXPECT_EQ(destino->FieldByName("VALOR").AsString(), u"1,5"_s);
    EXPECT_TRUE(destino->FieldByName("NOME").IsNull());
    EXPECT_EQ(destino->CopyFields(*clone, u"valor"_s, true), 2);
    EXPECT_EQ(destino->FieldByName("NOME").AsString(), u"um"_s);
}

TEST(TnClientDataSetCopies, LoadFromRowsFiresNoRowEventsAndConvertsValues) {
    auto ds = novoDataSet();
    ds->SetIndexFieldNames(u"CODIGO"_s);
    Gravador g;
    g.ligar(*ds);
    ds->LoadFromRows({{1, 3, "tres", 3.5, "2024-01-31"}, {1, 1, "um", "1,25", QDate(2024, 2, 1)}});
    EXPECT_EQ(g.texto(), QString());
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 1);  // first of the index
    EXPECT_EQ(ds->FieldByName("VALOR").AsBCD(), Bcd::fromString(u"1.25"));
    ds->Next();
    EXPECT_EQ(ds->FieldByName("DATA").AsDate(), QDate(2024, 1, 31));
    EXPECT_EQ(ds->FieldByName("VALOR").Value().value<Bcd>().scale(), 2);
    try {
        ds->LoadFromRows({{1, 4, QString(30, u'x'), 0, QVariant()}});
        FAIL() << "texto longo aceito";
    } catch (const EnField& e) {
        EXPECT_EQ(e.fieldName(), u"NOME"_s);
        EXPECT_TRUE(e.message().contains(u"linha 1"_s)) << e.message().toStdString();
    }
    EXPECT_FALSE(mensagemDe([&] { ds->LoadFromRows({{1, 2}}); }).isEmpty());
    ds->Edit();
    EXPECT_FALSE(mensagemDe([&] { ds->LoadFromRows({{1, 5, "x", 0, QVariant()}}); }).isEmpty());
}

TEST(TnClientDataSetCopies, EmptyDataSetForgetsRowsAndTheLog) {
    auto ds = novoDataSet();
    inserir(*ds, 1, 1);
    const TnBookmark marca = ds->Bookmark();
    ds->EmptyDataSet();
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_FALSE(ds->BookmarkValid(marca));
    inserir(*ds, 1, 2);
    EXPECT_EQ(codigos(*ds), (QList<int>{2}));
}

// ---- calculated and lookup fields ----

TEST(TnClientDataSetCalculated, CalculatedFieldsAreComputedForTheRowRead) {
    auto ds = novoDataSet();
    ds->AddCalculatedField("DOBRO", ftInteger);
    int chamadas = 0;
    ds->OnCalcFields = [&](TnClientDataSet& d) {
        ++chamadas;
        EXPECT_EQ(d.State(), dsCalcFields);
        d.FieldByName("DOBRO").SetAsInteger(d.FieldByName("CODIGO").AsInteger() * 2);
    };
    inserir(*ds, 1, 1);
    inserir(*ds, 1, 2);
    ds->First();
    EXPECT_EQ(ds->FieldByName("DOBRO").AsInteger(), 2);
    EXPECT_EQ(ds->FieldByName("DOBRO").AsInteger(), 2);
    EXPECT_EQ(chamadas, 1);
    ds->Edit();
    ds->FieldByName("CODIGO").SetAsInteger(10);
    EXPECT_EQ(ds->FieldByName("DOBRO").AsInteger(), 20);
    ds->Cancel();
    EXPECT_EQ(ds->FieldByName("DOBRO").AsInteger(), 2);
    EXPECT_EQ(campoDoErro([&] {
                  ds->Edit();
                  ds->FieldByName("DOBRO").SetAsInteger(1);
              }),
              u"DOBRO"_s);
    ds->Cancel();
    ds->SetFilter(u"DOBRO = 4"_s);
    ds->SetFiltered(true);
    EXPECT_EQ(codigos(*ds), (QList<int>{2}));
}

TEST(TnClientDataSetCalculated, LookupFieldsReadAndSetThroughTheirDataset) {
    auto pessoas = std::make_unique<TnClientDataSet>(u"cdsPessoa"_s);
    pessoas->AddField("CODIGOPESSOA", ftInteger);
    pessoas->AddField("NOMEPESSOA", ftString, 40);
    pessoas->CreateDataSet();
    pessoas->LoadFromRows({{1, "Ana"}, {2, "Bruno"}});

    auto ds = novoDataSet();
    ds->Close();
    ds->AddField("CODIGOPESSOA", ftInteger);
    ds->AddLookupField("NOMEPESSOA", ftString, 40, u"CODIGOPESSOA"_s, pessoas.get(), u"CODIGOPESSOA"_s,
                       u"NOMEPESSOA"_s);
    ds->Open();
    ds->Append();
    ds->FieldByName("CODIGOPESSOA").SetAsInteger(2);
    EXPECT_EQ(ds->FieldByName("NOMEPESSOA").AsString(), u"Bruno"_s);
    ds->FieldByName("NOMEPESSOA").SetAsString("Ana");
    EXPECT_EQ(ds->FieldByName("CODIGOPESSOA").AsInteger(), 1);
    EXPECT_EQ(campoDoErro([&] { ds->FieldByName("NOMEPESSOA").SetAsString("Zé"); }), u"NOMEPESSOA"_s);
    ds->FieldByName("CODIGOPESSOA").Clear();
    EXPECT_TRUE(ds->FieldByName("NOMEPESSOA").IsNull());
    pessoas.reset();  // the field forgets a destroyed lookup dataset
    EXPECT_EQ(ds->FieldByName("NOMEPESSOA").LookupDataSet(), nullptr);
    EXPECT_TRUE(ds->FieldByName("NOMEPESSOA").IsNull());
}

// ---- controls and observers ----

TEST(TnClientDataSetControls, DisabledControlsHoldScreenNoticesButNotEvents) {
    auto ds = novoDataSet();
    QList<TnDataEvent> avisos;
    const int handle = ds->AddObserver([&](TnDataEvent e, TnField*) { avisos.append(e); });
    int scrolls = 0;
    ds->AfterScroll = [&](TnClientDataSet&) { ++scrolls; };
    ds->DisableControls();
    ds->DisableControls();
    inserir(*ds, 1, 1);
    inserir(*ds, 1, 2);
    EXPECT_TRUE(ds->ControlsDisabled());
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_EQ(scrolls, 2);
    ds->EnableControls();
    EXPECT_TRUE(avisos.isEmpty());
    ds->EnableControls();
    EXPECT_EQ(avisos, (QList<TnDataEvent>{TnDataEvent::DataSetChanged}));
    avisos.clear();
    ds->First();
    EXPECT_EQ(avisos, (QList<TnDataEvent>{TnDataEvent::Scrolled}));
    ds->RemoveObserver(handle);
    ds->Next();
    EXPECT_EQ(avisos.size(), 1);
    EXPECT_EQ(DataSetStateName(ds->State()), u"dsBrowse"_s);
}

// ---- provider seam ----

namespace {

struct ProvedorDeTeste : TnProvedorDados {
    std::vector<QVariantList> linhas{{1, 1, "um"}, {1, 2, "dois"}};
    QStringList aplicados;
    void FornecerDados(TnClientDataSet& ds) override {
        if (ds.FieldCount() == 0) {
            ds.AddField("CODIGOEMPRESA", ftSmallint);
            ds.AddField("CODIGO", ftInteger);
            ds.AddField("NOME", ftString, 20);
        }
        TnCargaLinhas carga(ds);
        for (const auto& linha : linhas) carga.Adicionar(linha);
    }
    int AplicarAlteracoes(TnClientDataSet& ds, int) override {
        int erros = 0;
        for (const auto& alteracao : ds.Alteracoes()) {
            if (alteracao.updateKind == ukDelete) {
                ++erros;
                ds.MarcarFalha(alteracao.bookmark, u"não pode"_s);
                TReconcileAction acao = ds.DoReconcileError(EnError(u"não pode"_s), ukDelete);
                EXPECT_EQ(acao, raCancel);
                continue;
            }
            aplicados.append(alteracao.Value(ds.FieldByName("NOME")).toString());
            ds.MarcarAplicada(alteracao.bookmark);
        }
        return erros;
    }
};

}  // namespace

TEST(TnClientDataSetProvider, OpenLoadsBetweenBeforeAndAfterOpenAndApplyGoesThroughTheProvider) {
    ProvedorDeTeste provedor;
    TnClientDataSet ds(u"nClientDataSet"_s);
    ds.SetProvedor(&provedor);
    QStringList log;
    ds.BeforeOpen = [&](TnClientDataSet& d) { log.append(u"BeforeOpen:%1"_s.arg(d.FieldCount())); };
    ds.AfterOpen = [&](TnClientDataSet& d) { log.append(u"AfterOpen:%1"_s.arg(d.RecordCount())); };
    ds.AfterScroll = [&](TnClientDataSet& d) {
        log.append(u"AfterScroll:%1"_s.arg(d.FieldByName("CODIGO").AsInteger()));
    };
    ds.BeforeApplyUpdates = [&](TnClientDataSet&) { log.append(u"BeforeApplyUpdates"_s); };
    ds.AfterApplyUpdates = [&](TnClientDataSet&) { log.append(u"AfterApplyUpdates"_s); };
    ds.OnReconcileError = [&](TnClientDataSet&, const EnError& e, TUpdateKind kind,
                              TReconcileAction& action) {
        log.append(u"Reconcile:%1:%2"_s.arg(e.message()).arg(kind));
        action = raCancel;
    };
    ds.Open();
    EXPECT_EQ(log.join(u','), u"BeforeOpen:0,AfterOpen:2,AfterScroll:1"_s);
    log.clear();
    ds.Edit();
    ds.FieldByName("NOME").SetAsString("UM");
    ds.Post();
    ds.Last();
    ds.Delete();
    EXPECT_EQ(ds.ApplyUpdates(0), 1);
    EXPECT_EQ(provedor.aplicados, QStringList{u"UM"_s});
    EXPECT_EQ(log.filter(u"Apply"_s).join(u','), u"BeforeApplyUpdates,AfterApplyUpdates"_s);
    EXPECT_TRUE(log.contains(u"Reconcile:não pode:2"_s));
    EXPECT_EQ(ds.ChangeCount(), 1);
    EXPECT_FALSE(mensagemDe([&] { ds.Refresh(); }).isEmpty());  // pending changes
    ds.CancelUpdates();
    provedor.linhas.push_back({1, 3, "tres"});
    ds.Last();
    ds.Refresh();
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_EQ(ds.RecNo(), 2);
}
