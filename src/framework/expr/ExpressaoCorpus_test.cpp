#include <gtest/gtest.h>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

#include "framework/core/Bcd.h"
#include "framework/expr/CacheExterno.h"
#include "framework/expr/Expressao.h"
#include "framework/expr/FieldExpressionFunctions.h"
#include "framework/expr/fuzz/ContextoQualquer.h"

using namespace Qt::StringLiterals;

namespace {

// The texts of testdata/expressoes.txt beside this source file; the build names that folder, since
// the compiler cache compiles with paths relative to the build folder.
QStringList corpus() {
    QFile arquivo(QDir(QString::fromUtf8(VORB_EXPR_TESTDATA)).filePath(u"expressoes.txt"_s));
    if (!arquivo.open(QIODevice::ReadOnly)) return {};
    QStringList textos;
    for (const QString& linha : QString::fromUtf8(arquivo.readAll()).split(u'\n')) {
        if (linha.trimmed().isEmpty() || linha.startsWith(u'#')) continue;
        QString texto = linha;
        texto.replace(u"\\r"_s, u"\r"_s).replace(u"\\n"_s, u"\n"_s).replace(u"\\t"_s, u"\t"_s);
        textos << texto;
    }
    return textos;
}

TEST(ExpressaoCorpus, EveryRealTextIsRead) {
    const QStringList textos = corpus();
    ASSERT_GT(textos.size(), 100);
    QStringList falhas;
    for (const QString& texto : textos) {
        try {
            Expressao::compilarSemCache(texto);
        } catch (const EnErroExpressao& erro) {
            falhas << erro.message();
        }
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
}

const QStringList& pedacos() {
    static const QStringList lista = {
        u"("_s,
        u")"_s,
        u"["_s,
        u"]"_s,
        u","_s,
        u"\""_s,
        u"'"_s,
        u" "_s,
        u"\r\n"_s,
        u"IF("_s,
        u"IGUAL("_s,
        u"CASE("_s,
        u"IN("_s,
        u"AND(["_s,
        u"OR(["_s,
        u"NOT("_s,
        u"VAZIO("_s,
        u"COPY("_s,
        u"ROUNDVALOR("_s,
        u"DIVIDIR("_s,
        u"MULTIPLICAR("_s,
        u"SOMAR("_s,
        u"SUBTRAIR("_s,
        u"ENTRE("_s,
        u"TRIM("_s,
        u"FORMSTATE("_s,
        u"EXTERNO(\"ECO\", ["_s,
        u"EXTERNOSEMCACHE(\"LISTA\", "_s,
        u"EXTERNO(\"FALHAR\")"_s,
        u"EXTERNO(\"NADA\")"_s,
        u"-"_s,
        u"."_s,
        u"0"_s,
        u"9"_s,
        u"1.5"_s,
        u"-.5"_s,
        u"99999999999999999999999999999999999999999"_s,
        u"1e5"_s,
        u"A"_s,
        u"NAOEXISTE"_s,
        u"CAMPO_1"_s,
        u"ç"_s,
        u"\"01/01/2023\""_s,
        u"true"_s,
        u"#"_s,
        u"\t"_s,
        QString(QChar(0)),
        QString(QChar(0xD800)),
    };
    return lista;
}

QString mutar(QString texto, const QStringList& textos, QRandomGenerator& sorte) {
    const auto posicao = [&] { return static_cast<qsizetype>(sorte.bounded(int(texto.size()) + 1)); };
    const int mudancas = 1 + sorte.bounded(4);
    for (int i = 0; i < mudancas; ++i) {
        switch (sorte.bounded(6)) {
            case 0:
                texto.insert(posicao(), pedacos().at(sorte.bounded(int(pedacos().size()))));
                break;
            case 1:
                texto.remove(posicao(), 1 + sorte.bounded(8));
                break;
            case 2:
                if (!texto.isEmpty()) texto[sorte.bounded(int(texto.size()))] = QChar(sorte.bounded(32, 127));
                break;
            case 3: {
                const qsizetype inicio = posicao();
                texto.insert(posicao(), texto.mid(inicio, 1 + sorte.bounded(30)));
                break;
            }
            case 4: {
                const QString& outro = textos.at(sorte.bounded(int(textos.size())));
                texto = texto.left(posicao()) + outro.mid(sorte.bounded(int(outro.size()) + 1));
                break;
            }
            default:
                texto = texto.left(posicao());
                break;
        }
    }
    return texto;
}

// Random and mutated texts with a fixed seed: reading or evaluating them may fail only with
// EnError, an expression fault must point inside the text, and nothing may crash or hang.
TEST(ExpressaoCorpus, MutatedTextsFailCleanly) {
    const QStringList textos = corpus();
    ASSERT_FALSE(textos.isEmpty());
    QRandomGenerator sorte(20240611);
    ContextoQualquer contexto;
    QElapsedTimer relogio;
    relogio.start();
    int lidos = 0;
    int recusados = 0;
    int i = 0;
    for (; i < 300000 && relogio.elapsed() < 2000; ++i) {
        QString texto;
        if (i % 8 == 0) {
            for (int n = 1 + sorte.bounded(20); n > 0; --n)
                texto += pedacos().at(sorte.bounded(int(pedacos().size())));
        } else {
            texto = mutar(textos.at(sorte.bounded(int(textos.size()))), textos, sorte);
        }
        try {
            const auto expressao = Expressao::compilarSemCache(texto);
            ++lidos;
            expressao->avaliar(contexto);
        } catch (const EnErroExpressao& erro) {
            ++recusados;
            ASSERT_EQ(erro.texto(), texto);
            ASSERT_GE(erro.coluna(), 1) << texto.toStdString();
            ASSERT_LE(erro.coluna(), texto.size() + 1) << texto.toStdString();
        } catch (const EnError&) {
            // a function's own failure, or a value a registered function could not take
        }
    }
    RecordProperty("textos", i);
    RecordProperty("lidos", lidos);
    EXPECT_GT(lidos, 1000);
    EXPECT_GT(recusados, 1000);
}

}  // namespace
