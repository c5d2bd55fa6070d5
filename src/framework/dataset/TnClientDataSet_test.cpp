#include "framework/dataset/TnClientDataSet.h"
#include "framework/dataset/Definicao.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>

#include "framework/core/Errors.h"

namespace {

// A dataset shaped like the books' tables: company, code, name, amount, date.
std::unique_ptr<TnClientDataSet> novoDataSet(const QString& name = QStringLiteral("cdsTeste")) {
    auto ds = std::make_unique<TnClientDataSet>(name);
    ds->FieldDefs().Add(QStringLiteral("CODIGOEMPRESA"), ftSmallint, 0, true);
    ds->FieldDefs().Add(QStringLiteral("CODIGO"), ftInteger, 0, true);
    ds->FieldDefs().Add(QStringLiteral("NOME"), ftString, 20);
    ds->FieldDefs().Add(QStringLiteral("VALOR"), ftFMTBcd, 2).Precision = 15;
    ds->FieldDefs().Add(QStringLiteral("DATA"), ftDate);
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
        const QString result = eventos.join(QLatin1Char(','));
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
    return QStringLiteral("<nenhum EnField>");
}

}  // namespace

// ---- structure ----

TEST(TnClientDataSetStructure, FieldsByNameIgnoringCaseAndByIndex) {
    auto ds = novoDataSet();
    EXPECT_EQ(ds->FieldCount(), 5);
    EXPECT_EQ(&ds->FieldByName("codigo"), &ds->FieldByName(u"CODIGO"));
    EXPECT_EQ(&ds->FieldByName(QStringLiteral("Nome")), &ds->Fields(2));
    EXPECT_EQ(ds->FindField("NAOEXISTE"), nullptr);
    const QString erro = mensagemDe([&] { ds->FieldByName("NAOEXISTE"); });
    EXPECT_TRUE(erro.contains(QStringLiteral("NAOEXISTE"))) << erro.toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("cdsTeste"))) << erro.toStdString();
    EXPECT_EQ(ds->FieldByName("VALOR").Precision(), 15);
    EXPECT_EQ(ds->FieldByName("VALOR").Scale(), 2);
    EXPECT_EQ(ds->FieldByName("NOME").Size(), 20);
    EXPECT_TRUE(ds->FieldByName("CODIGO").Required());
    EXPECT_EQ(ds->FieldByName("DATA").DisplayLabel(), QStringLiteral("DATA"));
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
    auto ds = std::make_unique<TnClientDataSet>(QStringLiteral("cds"));
    ds->AddField("CODIGO", ftInteger);
    Gravador g;
    g.ligar(*ds);

    ds->Open();
    EXPECT_EQ(g.texto(), QStringLiteral("BeforeOpen,AfterOpen"));
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_TRUE(ds->IsEmpty());

    ds->Append();
    EXPECT_EQ(g.texto(), QStringLiteral("BeforeInsert,BeforeScroll,OnNewRecord,AfterInsert,AfterScroll"));
    EXPECT_EQ(ds->State(), dsInsert);
    ds->FieldByName("CODIGO").SetAsInteger(1);
    ds->Post();
    EXPECT_EQ(g.texto(), QStringLiteral("BeforePost,AfterPost"));
    EXPECT_EQ(ds->State(), dsBrowse);

    ds->Edit();
    EXPECT_EQ(g.texto(), QStringLiteral("BeforeEdit,AfterEdit"));
    EXPECT_EQ(ds->State(), dsEdit);
    ds->Cancel();
    EXPECT_EQ(g.texto(), QStringLiteral("BeforeCancel,AfterCancel"));

    ds->Delete();
    EXPECT_EQ(g.texto(), QStringLiteral("BeforeDelete,BeforeScroll,AfterDelete,AfterScroll"));
    EXPECT_TRUE(ds->IsEmpty());

    ds->Close();
    EXPECT_EQ(g.texto(), QStringLiteral("BeforeClose,AfterClose"));
    EXPECT_EQ(ds->State(), dsInactive);
}

TEST(TnClientDataSetEvents, OpenWithRowsScrollsAndMovesFireScrollEventsEvenAtTheEnd) {
    auto ds = novoDataSet();
    inserir(*ds, 1, 1);
    inserir(*ds, 1, 2);
    Gravador g;
    g.ligar(*ds);
    ds->First();
    EXPECT_EQ(g.texto(), QStringLiteral("BeforeScroll,AfterScroll"));
    EXPECT_TRUE(ds->Bof());
    ds->Next();
    ds->Next();  // at the end: the platform still raises both
    EXPECT_EQ(g.texto(), QStringLiteral("BeforeScroll,AfterScroll,BeforeScroll,AfterScroll"));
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
    EXPECT_EQ(g.texto(), QStringLiteral("BeforePost,AfterPost,BeforeScroll,AfterScroll"));
    ds->Append();  // nothing set: Next cancels it
    g.texto();
    ds->First();
    EXPECT_EQ(g.texto(), QStringLiteral("BeforeCancel,AfterCancel,BeforeScroll,AfterScroll"));
    EXPECT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->FieldByName("NOME").AsString(), QStringLiteral("A"));
}

TEST(TnClientDataSetEvents, DefaultsComeBeforeOnNewRecordWhichLeavesTheRowUnmodified) {
    auto ds = novoDataSet();
    ds->FieldByName("NOME").SetDefaultExpression(QStringLiteral("'NOVO'"));
    ds->FieldByName("VALOR").SetDefaultValue(0);
    QString visto;
    ds->OnNewRecord = [&](TnClientDataSet& d) {
        visto = d.FieldByName("NOME").AsString();
        d.FieldByName("CODIGOEMPRESA").SetAsInteger(7);
    };
    ds->Append();
    EXPECT_EQ(visto, QStringLiteral("NOVO"));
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
            log->append(QStringLiteral("framework"));
            TnClientDataSet::DoBeforePost();
        }
    };
    QStringList log;
    Base ds(&log);
    ds.CreateDataSet();
    ds.BeforePost = [&](TnClientDataSet&) { log.append(QStringLiteral("modulo")); };
    // A screen that keeps the previous handler and calls it first.
    auto anterior = ds.BeforePost;
    ds.BeforePost = [&, anterior](TnClientDataSet& d) {
        anterior(d);
        log.append(QStringLiteral("tela"));
    };
    ds.Append();
    ds.FieldByName("A").SetAsInteger(1);
    ds.Post();
    EXPECT_EQ(log.join(u','), QStringLiteral("framework,modulo,tela"));
}

// ---- required, types and sizes ----

TEST(TnClientDataSetPost, RequiredIsCheckedAfterBeforePostAndNamesTheFirstEmptyField) {
    auto ds = novoDataSet();
    ds->FieldByName("CODIGO").SetDisplayLabel(QStringLiteral("Código"));
    ds->Append();
    ds->FieldByName("NOME").SetAsString("x");
    try {
        ds->Post();
        FAIL() << "Post sem os campos obrigatórios";
    } catch (const EnField& e) {
        EXPECT_EQ(e.fieldName(), QStringLiteral("CODIGOEMPRESA"));
        EXPECT_EQ(e.message(), QStringLiteral("Campo CODIGOEMPRESA é obrigatório."));
    }
    EXPECT_EQ(ds->State(), dsInsert);
    // BeforePost may still fill a required field.
    ds->BeforePost = [](TnClientDataSet& d) { d.FieldByName("CODIGOEMPRESA").SetAsInteger(1); };
    try {
        ds->Post();
        FAIL() << "CODIGO vazio";
    } catch (const EnField& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Campo Código é obrigatório."));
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
    EXPECT_EQ(campoDoErro([&] { ds->Post(); }), QStringLiteral("NOME"));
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
    EXPECT_EQ(campoDoErro([&] { ds->Post(); }), QStringLiteral("CHAVE"));  // a stored row keeps its key
}

TEST(TnClientDataSetFields, WrongTypesTooLongTextsAndRangesAreRefusedNamingTheField) {
    auto ds = novoDataSet();
    ds->Append();
    ds->FieldByName("CODIGO").SetAsInteger(5);
    EXPECT_EQ(campoDoErro([&] { ds->FieldByName("CODIGO").SetAsString("abc"); }), QStringLiteral("CODIGO"));
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 5);
    EXPECT_EQ(campoDoErro([&] { ds->FieldByName("CODIGO").SetValue(QDate(2024, 1, 31)); }),
              QStringLiteral("CODIGO"));
    EXPECT_EQ(campoDoErro([&] { ds->FieldByName("CODIGOEMPRESA").SetAsInteger(40000); }),
              QStringLiteral("CODIGOEMPRESA"));
    const QString longo =
        mensagemDe([&] { ds->FieldByName("NOME").SetAsString(QString(21, QLatin1Char('x'))); });
    EXPECT_EQ(longo, QStringLiteral("O texto do campo NOME tem 21 caracteres; o máximo é 20."));
    ds->FieldByName("NOME").SetAsString(QString(20, QLatin1Char('x')));
    EXPECT_EQ(campoDoErro([&] { ds->FieldByName("DATA").SetAsString("31/02/2024"); }),
              QStringLiteral("DATA"));
    EXPECT_EQ(campoDoErro([&] { ds->FieldByName("VALOR").SetAsString("1234567890123456"); }),
              QStringLiteral("VALOR"));
    const QString tipo = mensagemDe([&] { ds->FieldByName("CODIGO").SetAsString("abc"); });
    EXPECT_EQ(tipo, QStringLiteral("O valor \"abc\" não é válido para o campo CODIGO (número inteiro)."));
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
    EXPECT_EQ(valor.AsString(), QStringLiteral("1234,57"));
    EXPECT_EQ(valor.DisplayText(), QStringLiteral("1.234,57"));
    EXPECT_EQ(valor.AsCurrency(), Currency::fromString(u"1234.57"));
    valor.SetAsFloat(0.1 + 0.2);
    EXPECT_EQ(valor.AsBCD(), Bcd::fromString(u"0.30"));
    data.SetAsString("31/01/2024");
    EXPECT_EQ(data.AsDate(), QDate(2024, 1, 31));
    data.SetAsString("2024-02-29");
    EXPECT_EQ(data.AsDateTime(), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    EXPECT_EQ(data.AsString(), QStringLiteral("29/02/2024"));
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
    EXPECT_TRUE(erro.contains(QStringLiteral("não está em edição"))) << erro.toStdString();
    ds->FieldByName("NOME").SetReadOnly(true);
    ds->Edit();
    EXPECT_EQ(campoDoErro([&] { ds->FieldByName("NOME").SetAsString("x"); }), QStringLiteral("NOME"));
}

TEST(TnClientDataSetFields, OnValidateSeesTheNewValueAndRestoresOnRaiseThenOnChange) {
    auto ds = novoDataSet();
    inserir(*ds, 1, 1, QStringLiteral("antigo"));
    QStringList log;
    TnField& nome = ds->FieldByName("NOME");
    nome.OnValidate = [&](TnField& f) {
        log.append(QStringLiteral("validate:") + f.AsString());
        if (f.AsString() == QLatin1String("ruim")) throw EnField(f.FieldName(), QStringLiteral("Nome ruim."));
    };
    nome.OnChange = [&](TnField& f) { log.append(QStringLiteral("change:") + f.AsString()); };
    ds->Edit();
    EXPECT_THROW(nome.SetAsString("ruim"), EnField);
    EXPECT_EQ(nome.AsString(), QStringLiteral("antigo"));
    nome.SetAsString("bom");
    EXPECT_EQ(log.join(u','), QStringLiteral("validate:ruim,validate:bom,change:bom"));
    EXPECT_TRUE(ds->Modified());
}

TEST(TnClientDataSetFields, SetTextAndGetTextHandlersAndFormats) {
    auto ds = novoDataSet();
    TnField& codigo = ds->FieldByName("CODIGO");
    codigo.OnSetText = [](TnField& f, const QString& text) {
        f.SetAsInteger(text == QLatin1String("um") ? 1 : text.toInt());
    };
    codigo.OnGetText = [](TnField& f, QString& text, bool display) {
        if (display) text = QStringLiteral("Cód. ") + text;
        Q_UNUSED(f);
    };
    ds->FieldByName("VALOR").SetDisplayFormat(QStringLiteral("#,##0.00"));
    ds->FieldByName("DATA").SetDisplayFormat(QStringLiteral("mmm/yyyy"));
    ds->Append();
    codigo.SetText(QStringLiteral("um"));
    EXPECT_EQ(codigo.AsInteger(), 1);
    EXPECT_EQ(codigo.Text(), QStringLiteral("1"));
    EXPECT_EQ(codigo.DisplayText(), QStringLiteral("Cód. 1"));
    ds->FieldByName("VALOR").SetAsFloat(1234.5);
    EXPECT_EQ(ds->FieldByName("VALOR").DisplayText(), QStringLiteral("1.234,50"));
    ds->FieldByName("DATA").SetAsDate(QDate(2024, 3, 5));
    EXPECT_EQ(ds->FieldByName("DATA").DisplayText(), QDate(2024, 3, 5).toString(QStringLiteral("MMM/yyyy")));
    EXPECT_EQ(Nutil::FormatoDataQt(QStringLiteral("dd/mm/yyyy hh:nn:ss")),
              QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    EXPECT_EQ(Nutil::FormatoDataQt(QStringLiteral("hh:mm")), QStringLiteral("HH:mm"));
}

TEST(TnClientDataSetFields, ControlEventsRunWithoutAScreen) {
    auto ds = novoDataSet();
    QStringList log;
    TnField& nome = ds->FieldByName("NOME");
    nome.OnEnter = [&](TnField&) { log.append(QStringLiteral("enter")); };
    nome.OnControlChange = [&](TnField&) { log.append(QStringLiteral("change")); };
    nome.OnExit = [&](TnField&) { log.append(QStringLiteral("exit")); };
    nome.DoEnter();
    nome.DoControlChange();
    nome.DoExit();
    EXPECT_EQ(log.join(u','), QStringLiteral("enter,change,exit"));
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
    ds->SetIndexFieldNames(QStringLiteral("NOME;CODIGO"));
    ds->GotoBookmark(terceiro);
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 3);
    ds->SetFilter(QStringLiteral("CODIGO <> 3"));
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
    ds->SetIndexFieldNames(QStringLiteral("CODIGOEMPRESA;CODIGO"));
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
    EXPECT_THROW(ds->FindKey({QStringLiteral("x")}), EnField);
    ds->SetIndexFieldNames(QString());
    EXPECT_EQ(codigos(*ds), (QList<int>{5, 9, 3}));  // natural order
    EXPECT_FALSE(mensagemDe([&] { ds->FindKey({1}); }).isEmpty());
    EXPECT_FALSE(mensagemDe([&] { ds->SetIndexFieldNames(QStringLiteral("NAOEXISTE")); }).isEmpty());
}

TEST(TnClientDataSetIndex, EqualKeysKeepTheirNaturalOrder) {
    auto ds = novoDataSet();
    ds->SetIndexFieldNames(QStringLiteral("CODIGOEMPRESA"));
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
    inserir(*ds, 1, 1, QStringLiteral("beta"));
    inserir(*ds, 1, 2, QStringLiteral("Alfa"));
    inserir(*ds, 1, 3, QStringLiteral("alfa"));
    inserir(*ds, 1, 4, QStringLiteral("Gama"));
    ds->SetIndexFieldNames(QStringLiteral("NOME"));
    EXPECT_EQ(codigos(*ds), (QList<int>{2, 4, 3, 1}));  // by character code: upper case first
    ds->AddIndex(QStringLiteral("PorNome"), QStringLiteral("NOME"), ixCaseInsensitive);
    ds->SetIndexName(QStringLiteral("PorNome"));
    EXPECT_EQ(ds->IndexFieldNames(), QString());
    EXPECT_EQ(codigos(*ds), (QList<int>{2, 3, 1, 4}));
    EXPECT_TRUE(ds->FindKey({QStringLiteral("ALFA")}));
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 2);
    ds->AddIndex(QStringLiteral("Desc"), QStringLiteral("CODIGO"), ixDescending);
    ds->SetIndexName(QStringLiteral("Desc"));
    EXPECT_EQ(codigos(*ds), (QList<int>{4, 3, 2, 1}));
    EXPECT_EQ(ds->IndexNames(), (QStringList{"DEFAULT_ORDER", "PorNome", "Desc"}));
    ds->SetIndexName(QStringLiteral("DEFAULT_ORDER"));
    EXPECT_EQ(codigos(*ds), (QList<int>{1, 2, 3, 4}));
    EXPECT_FALSE(mensagemDe([&] { ds->SetIndexName(QStringLiteral("Nenhum")); }).isEmpty());
}

TEST(TnClientDataSetIndex, LocateAndLookupWithOptionsOnIndexedAndOtherFields) {
    auto ds = novoDataSet();
    for (int i = 1; i <= 100; ++i) inserir(*ds, i % 3, i, QStringLiteral("Nome %1").arg(i), "1,00");
    ds->SetIndexFieldNames(QStringLiteral("CODIGOEMPRESA;CODIGO"));
    Gravador g;
    g.ligar(*ds);
    EXPECT_TRUE(ds->Locate(QStringLiteral("CODIGO;CODIGOEMPRESA"), QVariantList{50, 2}));
    EXPECT_EQ(g.texto(), QStringLiteral("BeforeScroll,AfterScroll"));
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 50);
    EXPECT_FALSE(ds->Locate(QStringLiteral("CODIGO"), 500));
    EXPECT_EQ(g.texto(), QStringLiteral("BeforeScroll"));
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 50);
    // Not indexed: the first in view order (company, code) among the matches.
    EXPECT_TRUE(ds->Locate(QStringLiteral("NOME"), QStringLiteral("nome 7"), loCaseInsensitive));
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 7);
    EXPECT_TRUE(ds->Locate(QStringLiteral("NOME"), QStringLiteral("Nome 1"), loPartialKey));
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 12);  // company 0 comes first
    EXPECT_FALSE(ds->Locate(QStringLiteral("NOME"), QStringLiteral("nome 1"), loPartialKey));
    // The search index follows later edits.
    ds->Locate(QStringLiteral("CODIGO"), 30);
    ds->Edit();
    ds->FieldByName("NOME").SetAsString("Trinta");
    ds->Post();
    EXPECT_TRUE(ds->Locate(QStringLiteral("NOME"), QStringLiteral("trinta"), loCaseInsensitive));
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 30);
    EXPECT_FALSE(ds->Locate(QStringLiteral("NOME"), QStringLiteral("Nome 30")));
    // Lookup does not move.
    ds->First();
    EXPECT_EQ(ds->Lookup(QStringLiteral("CODIGO"), 77, QStringLiteral("NOME")).toString(),
              QStringLiteral("Nome 77"));
    const QVariant varios = ds->Lookup(QStringLiteral("CODIGO"), 77, QStringLiteral("CODIGOEMPRESA;NOME"));
    EXPECT_EQ(varios.toList(), (QVariantList{2, QStringLiteral("Nome 77")}));
    EXPECT_FALSE(ds->Lookup(QStringLiteral("CODIGO"), 777, QStringLiteral("NOME")).isValid());
    EXPECT_EQ(ds->RecNo(), 1);
    // Nulls are found by null.
    ds->Append();
    ds->FieldByName("CODIGOEMPRESA").SetAsInteger(9);
    ds->FieldByName("CODIGO").SetAsInteger(999);
    ds->Post();
    EXPECT_TRUE(ds->Locate(QStringLiteral("NOME"), QVariant()));
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 999);
}

TEST(TnClientDataSetIndex, RangesAndFiltersTogether) {
    auto ds = novoDataSet();
    for (int i = 1; i <= 20; ++i)
        inserir(*ds, i <= 10 ? 1 : 2, i, QStringLiteral("N%1").arg(i), i % 2 ? "10,00" : "0");
    ds->SetIndexFieldNames(QStringLiteral("CODIGOEMPRESA;CODIGO"));
    ds->SetRange({2}, {2});
    EXPECT_EQ(ds->RecordCount(), 10);
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 11);
    ds->SetFilter(QStringLiteral("VALOR > 0 and CODIGO <= 15"));
    ds->SetFiltered(true);
    EXPECT_EQ(codigos(*ds), (QList<int>{11, 13, 15}));
    EXPECT_EQ(ds->RecordCount(), 3);
    ds->Last();
    EXPECT_EQ(ds->RecNo(), 3);
    EXPECT_FALSE(ds->FindKey({1, 3}));  // outside the range
    EXPECT_TRUE(ds->FindKey({2, 13}));
    EXPECT_FALSE(ds->Locate(QStringLiteral("CODIGO"), 12));  // filtered out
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
    ds->SetIndexFieldNames(QStringLiteral("CFOP"));
    const QList<std::pair<int, double>> lancamentos = {{5102, 10.1}, {1102, 5}, {5102, 0.2}, {5102, 0.1}};
    for (const auto& [cfop, valor] : lancamentos) {
        ds->EditOrAddKey({cfop});
        ds->SumFloatValue(QStringLiteral("TOTAL"), valor);
        ds->SumFloatValue(QStringLiteral("EXATO"), valor);
        ds->Post();
    }
    EXPECT_EQ(ds->RecordCount(), 2);
    ASSERT_TRUE(ds->FindKey({5102}));
    EXPECT_NEAR(ds->FieldByName("TOTAL").AsFloat(), 10.4, 1e-9);
    EXPECT_EQ(ds->FieldByName("EXATO").AsCurrency(), Currency::fromString(u"10.4"));
}

TEST(TnClientDataSetIndex, SavePointRestoresViewAndRow) {
    auto ds = novoDataSet();
    for (int i = 1; i <= 6; ++i) inserir(*ds, 1, i, QStringLiteral("N%1").arg(7 - i));
    ds->SetFilter(QStringLiteral("CODIGO > 2"));
    ds->SetFiltered(true);
    ds->Locate(QStringLiteral("CODIGO"), 4);
    ds->SetSavePoint();
    ds->SetFiltered(false);
    ds->SetIndexFieldNames(QStringLiteral("NOME"));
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
    ds->Locate(QStringLiteral("CODIGO"), 2);
    ds->Edit();
    ds->FieldByName("NOME").SetAsString("DOIS");
    EXPECT_EQ(ds->FieldByName("NOME").OldValue().toString(), QStringLiteral("dois"));
    EXPECT_EQ(ds->FieldByName("NOME").NewValue().toString(), QStringLiteral("DOIS"));
    EXPECT_FALSE(ds->FieldByName("VALOR").NewValue().isValid());
    ds->Post();
    EXPECT_EQ(ds->UpdateStatus(), usModified);
    EXPECT_EQ(ds->FieldByName("NOME").OldValue().toString(), QStringLiteral("dois"));
    EXPECT_TRUE(ds->FieldByName("NOME").Changed());
    ds->Edit();
    ds->FieldByName("NOME").SetAsString("Dois");
    ds->Post();
    EXPECT_EQ(ds->FieldByName("NOME").OldValue().toString(), QStringLiteral("dois"));
    inserir(*ds, 1, 4, QStringLiteral("quatro"));
    EXPECT_EQ(ds->UpdateStatus(), usInserted);
    EXPECT_FALSE(ds->FieldByName("NOME").OldValue().isValid());
    ds->Locate(QStringLiteral("CODIGO"), 1);
    ds->Delete();
    EXPECT_EQ(ds->ChangeCount(), 3);
    EXPECT_EQ(codigos(*ds), (QList<int>{2, 3, 4}));

    ds->CancelUpdates();
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_EQ(codigos(*ds), (QList<int>{1, 2, 3}));
    ds->Locate(QStringLiteral("CODIGO"), 2);
    EXPECT_EQ(ds->FieldByName("NOME").AsString(), QStringLiteral("dois"));
    EXPECT_EQ(ds->UpdateStatus(), usUnmodified);

    ds->Edit();
    ds->FieldByName("NOME").SetAsString("novo");
    ds->Post();
    inserir(*ds, 1, 5);
    ds->MergeChangeLog();
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_EQ(ds->UpdateStatus(), usUnmodified);
    ds->Locate(QStringLiteral("CODIGO"), 2);
    EXPECT_EQ(ds->FieldByName("NOME").OldValue().toString(), QStringLiteral("novo"));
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
    EXPECT_EQ(ds->FieldByName("NOME").AsString(), QStringLiteral("um"));
    EXPECT_EQ(ds->ChangeCount(), 1);
    EXPECT_TRUE(ds->UndoLastChange(true));
    EXPECT_EQ(ds->FieldByName("NOME").AsString(), QStringLiteral("dois"));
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
    inserir(*ds, 1, 1, QStringLiteral("novo um"));
    ds->Locate(QStringLiteral("CODIGO"), 3);
    ds->Edit();
    ds->FieldByName("NOME").SetAsString("TRES");
    ds->Post();
    ds->Edit();
    ds->FieldByName("VALOR").SetAsInteger(5);
    ds->Post();

    const auto alteracoes = ds->Alteracoes();
    ASSERT_EQ(alteracoes.size(), 3u);
    EXPECT_EQ(alteracoes[0].updateKind, ukDelete);
    EXPECT_EQ(alteracoes[0].OldValue(nome).toString(), QStringLiteral("um"));
    EXPECT_EQ(alteracoes[0].Value(codigo).toInt(), 1);
    EXPECT_EQ(alteracoes[1].updateKind, ukInsert);
    EXPECT_EQ(alteracoes[1].NewValue(nome).toString(), QStringLiteral("novo um"));
    EXPECT_FALSE(alteracoes[1].OldValue(nome).isValid());
    EXPECT_EQ(alteracoes[2].updateKind, ukModify);
    EXPECT_EQ(alteracoes[2].OldValue(nome).toString(), QStringLiteral("tres"));
    EXPECT_EQ(alteracoes[2].NewValue(nome).toString(), QStringLiteral("TRES"));
    EXPECT_TRUE(alteracoes[2].Changed(ds->FieldByName("VALOR")));
    EXPECT_FALSE(alteracoes[2].Changed(codigo));
    EXPECT_FALSE(alteracoes[2].NewValue(codigo).isValid());  // unchanged: empty
    EXPECT_EQ(alteracoes[2].Value(codigo).toInt(), 3);

    // The provider stores the key of the insert and settles two rows; the third fails.
    ds->DefinirValorSemLog(alteracoes[1].bookmark, codigo, 10);
    ds->MarcarAplicada(alteracoes[0].bookmark);
    ds->MarcarAplicada(alteracoes[1].bookmark);
    ds->MarcarFalha(alteracoes[2].bookmark, QStringLiteral("violação"));
    EXPECT_EQ(ds->ChangeCount(), 1);
    EXPECT_EQ(ds->MensagensFalha(), QStringList{QStringLiteral("violação")});
    EXPECT_EQ(codigos(*ds), (QList<int>{2, 3, 10}));
    ds->CancelUpdates();  // only the failed change is undone
    EXPECT_EQ(codigos(*ds), (QList<int>{2, 3, 10}));
    ds->Locate(QStringLiteral("CODIGO"), 3);
    EXPECT_EQ(ds->FieldByName("NOME").AsString(), QStringLiteral("tres"));
}

TEST(TnClientDataSetChangeLog, AKeyGivenAtStoreTimeKeepsIndexesInOrder) {
    auto ds = novoDataSet();
    ds->SetIndexFieldNames(QStringLiteral("CODIGO"));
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
    EXPECT_TRUE(ds->Locate(QStringLiteral("CODIGOEMPRESA;CODIGO"), QVariantList{1, 6}));
    ds->UndoLastChange(false);  // the insert of 6 goes
    EXPECT_EQ(codigos(*ds), (QList<int>{5, 7}));
    EXPECT_FALSE(ds->FindKey({6}));
}

TEST(TnClientDataSetChangeLog, ManySettledChangesAreCompactedSafely) {
    auto ds = novoDataSet();
    ds->SetIndexFieldNames(QStringLiteral("CODIGO"));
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
    ds->FieldByName("NOME").SetDisplayLabel(QStringLiteral("Nome"));
    inserir(*ds, 1, 1, QStringLiteral("um"), "1,50");
    inserir(*ds, 1, 2, QStringLiteral("dois"));
    ds->SetFilter(QStringLiteral("CODIGO = 2"));
    ds->SetFiltered(true);
    auto clone = Nutildb::CloneCDS(*ds);
    EXPECT_EQ(clone->RecordCount(), 2);  // filter and range do not apply
    EXPECT_EQ(clone->ChangeCount(), 0);
    EXPECT_EQ(clone->FieldByName("NOME").DisplayLabel(), QStringLiteral("Nome"));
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
    EXPECT_EQ(destino->FieldByName("VALOR").AsString(), QStringLiteral("1,5"));
    EXPECT_TRUE(destino->FieldByName("NOME").IsNull());
    EXPECT_EQ(destino->CopyFields(*clone, QStringLiteral("valor"), true), 2);
    EXPECT_EQ(destino->FieldByName("NOME").AsString(), QStringLiteral("um"));
}

TEST(TnClientDataSetCopies, LoadFromRowsFiresNoRowEventsAndConvertsValues) {
    auto ds = novoDataSet();
    ds->SetIndexFieldNames(QStringLiteral("CODIGO"));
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
        ds->LoadFromRows({{1, 4, QString(30, QLatin1Char('x')), 0, QVariant()}});
        FAIL() << "texto longo aceito";
    } catch (const EnField& e) {
        EXPECT_EQ(e.fieldName(), QStringLiteral("NOME"));
        EXPECT_TRUE(e.message().contains(QStringLiteral("linha 1"))) << e.message().toStdString();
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
              QStringLiteral("DOBRO"));
    ds->Cancel();
    ds->SetFilter(QStringLiteral("DOBRO = 4"));
    ds->SetFiltered(true);
    EXPECT_EQ(codigos(*ds), (QList<int>{2}));
}

TEST(TnClientDataSetCalculated, LookupFieldsReadAndSetThroughTheirDataset) {
    auto pessoas = std::make_unique<TnClientDataSet>(QStringLiteral("cdsPessoa"));
    pessoas->AddField("CODIGOPESSOA", ftInteger);
    pessoas->AddField("NOMEPESSOA", ftString, 40);
    pessoas->CreateDataSet();
    pessoas->LoadFromRows({{1, "Ana"}, {2, "Bruno"}});

    auto ds = novoDataSet();
    ds->Close();
    ds->AddField("CODIGOPESSOA", ftInteger);
    ds->AddLookupField("NOMEPESSOA", ftString, 40, QStringLiteral("CODIGOPESSOA"), pessoas.get(),
                       QStringLiteral("CODIGOPESSOA"), QStringLiteral("NOMEPESSOA"));
    ds->Open();
    ds->Append();
    ds->FieldByName("CODIGOPESSOA").SetAsInteger(2);
    EXPECT_EQ(ds->FieldByName("NOMEPESSOA").AsString(), QStringLiteral("Bruno"));
    ds->FieldByName("NOMEPESSOA").SetAsString("Ana");
    EXPECT_EQ(ds->FieldByName("CODIGOPESSOA").AsInteger(), 1);
    EXPECT_EQ(campoDoErro([&] { ds->FieldByName("NOMEPESSOA").SetAsString("Zé"); }),
              QStringLiteral("NOMEPESSOA"));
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
    EXPECT_EQ(DataSetStateName(ds->State()), QStringLiteral("dsBrowse"));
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
                ds.MarcarFalha(alteracao.bookmark, QStringLiteral("não pode"));
                TReconcileAction acao = ds.DoReconcileError(EnError(QStringLiteral("não pode")), ukDelete);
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
    TnClientDataSet ds(QStringLiteral("nClientDataSet"));
    ds.SetProvedor(&provedor);
    QStringList log;
    ds.BeforeOpen = [&](TnClientDataSet& d) {
        log.append(QStringLiteral("BeforeOpen:%1").arg(d.FieldCount()));
    };
    ds.AfterOpen = [&](TnClientDataSet& d) {
        log.append(QStringLiteral("AfterOpen:%1").arg(d.RecordCount()));
    };
    ds.AfterScroll = [&](TnClientDataSet& d) {
        log.append(QStringLiteral("AfterScroll:%1").arg(d.FieldByName("CODIGO").AsInteger()));
    };
    ds.BeforeApplyUpdates = [&](TnClientDataSet&) { log.append(QStringLiteral("BeforeApplyUpdates")); };
    ds.AfterApplyUpdates = [&](TnClientDataSet&) { log.append(QStringLiteral("AfterApplyUpdates")); };
    ds.OnReconcileError = [&](TnClientDataSet&, const EnError& e, TUpdateKind kind,
                              TReconcileAction& action) {
        log.append(QStringLiteral("Reconcile:%1:%2").arg(e.message()).arg(kind));
        action = raCancel;
    };
    ds.Open();
    EXPECT_EQ(log.join(u','), QStringLiteral("BeforeOpen:0,AfterOpen:2,AfterScroll:1"));
    log.clear();
    ds.Edit();
    ds.FieldByName("NOME").SetAsString("UM");
    ds.Post();
    ds.Last();
    ds.Delete();
    EXPECT_EQ(ds.ApplyUpdates(0), 1);
    EXPECT_EQ(provedor.aplicados, QStringList{QStringLiteral("UM")});
    EXPECT_EQ(log.filter(QStringLiteral("Apply")).join(u','),
              QStringLiteral("BeforeApplyUpdates,AfterApplyUpdates"));
    EXPECT_TRUE(log.contains(QStringLiteral("Reconcile:não pode:2")));
    EXPECT_EQ(ds.ChangeCount(), 1);
    EXPECT_FALSE(mensagemDe([&] { ds.Refresh(); }).isEmpty());  // pending changes
    ds.CancelUpdates();
    provedor.linhas.push_back({1, 3, "tres"});
    ds.Last();
    ds.Refresh();
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_EQ(ds.RecNo(), 2);
}
