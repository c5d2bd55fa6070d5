#include "cfop/expressions/VorbFieldExpressions.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "cfop/expressions/ExpressoesTeste_test.h"
#include "framework/core/Log.h"

using namespace Qt::StringLiterals;

namespace {

// The functions of the document, configuration, header and duplicata families.
const QStringList funcoesDasFamilias{"PEGARVALORLCTOFISSAI",
                                     "PEGARVALORLCTOFISENTREF",
                                     "PEGARVALORLCTOFISENT",
                                     "PEGARVALORLCTOFISENTENUM",
                                     "PEGARVALORCAMPOLCTOFISENT",
                                     "PEGARNUMEROENTDOCUMENTO",
                                     "PEGARNUMEROSAIDOCUMENTO",
                                     "PEGARSERIEENTDOCUMENTO",
                                     "PEGARSEQPRODUTOENTDOCUMENTO",
                                     "PEGARCODIGOPRODUTOENTDOCUMENTO",
                                     "PEGARCODIGOPRODUTOLCTOENT",
                                     "PEGARCODIGOPRODUTOLCTOSAI",
                                     "UNIDADEMEDIDAPRODUTO",
                                     "GETMINCODIGOCFOP",
                                     "EHMODELONOTAENERGIAELETRICAENT",
                                     "EHMODELONOTAENERGIAELETRICASAI",
                                     "BUSCARPESSOAPRODUTORRURAL",
                                     "VERIFICALCTONAOINTEGRADO",
                                     "PEGARCONFIGCFOP",
                                     "LCTOFISSAIAPURAIRPJ",
                                     "LCTOFISSAIAPURAIRRF",
                                     "LCTOFISSAIAPURAISSQN",
                                     "LCTOFISSAIAPURAINSS",
                                     "LCTOFISSAIAPURAPISCOFINSCSLL",
                                     "PEGARCODIGOATIVIDADE",
                                     "PEGARDATAVENCIMENTOIMPOSTO",
                                     "PEGARDIREITO",
                                     "PEGARMASCARAINSCRESTAD",
                                     "PREENCHERMASCARAINSCRESTAD",
                                     "PEGARMASCARAINSCRMUNIC",
                                     "PEGARESTADOESTAB",
                                     "PEGARESTADOESTABSELECAO",
                                     "PEGAREMBASAMENTOLEGAL",
                                     "VERSAOLEIAUTEEFDREINF",
                                     "GETDATAANTOPCAOEFD",
                                     "VERIFICATABELACONTABILVALORADICIONAL",
                                     "TEMNCMRELACIMPSELETTIVO",
                                     "PEGARCODIGOESTABSCP",
                                     "LIMPARSTRING",
                                     "VERIFICARMULTIPLASELECAO",
                                     "PEGARFORNECEDORDOCUMENTO",
                                     "PEGARSUBSERIEENTDOCUMENTO",
                                     "PEGARDATAENTDOCUMENTO",
                                     "PEGARCLIENTEDOCUMENTO",
                                     "PEGARSERIESAIDOCUMENTO",
                                     "PEGARDATASAIDOCUMENTO",
                                     "VALIDARCDMODELOFISCAL62ENT",
                                     "VALIDARCDMODELOFISCAL62SAI",
                                     "PEGARCDMODELOENT",
                                     "PEGARCDMODELOSAI",
                                     "CARREGARCAPANOTAISS",
                                     "PEGARCDMODELO",
                                     "PEGARCAMPOSCABECALHO",
                                     "VALIDADATAVENDAINTERNASIMPLESNACIONAL",
                                     "PEGARCAMPOSADIANTAMENTO",
                                     "PEGARDATALCTOFISMAIOR",
                                     "PEGARDADOSDUPLICATAENTENUM",
                                     "PEGARDADOSDUPLICATASAIENUM",
                                     "PEGARDADOSDUPLICATAENTPARCELAENUM",
                                     "PEGARDADOSDUPLICATASAIPARCELAENUM",
                                     "PEGARVALORTARIFAESTAB"};

TEST(VorbFieldExpressions, EachFamilyRegistersItsFunctionsOnce) {
    const QStringList& registrados = vorb::field_expressions_registry::nomesRegistrados();
    for (const QString& nome : funcoesDasFamilias) {
        SCOPED_TRACE(nome.toStdString());
        EXPECT_EQ(registrados.count(nome), 1);
        EXPECT_TRUE(Nfieldexpressions_u::FieldExpressionFunctions().existe(nome));
    }
    EXPECT_EQ(registrados.size(), QSet<QString>(registrados.begin(), registrados.end()).size());
    // The class's unregistered helper stays out of the expression language.
    EXPECT_FALSE(Nfieldexpressions_u::FieldExpressionFunctions().existe(u"PEGARDOCUMENTOLCTO"_s));
}

class VorbFieldExpressionsChamadas : public ExpressoesTeste {
  protected:
    static qint64 tamanhoLog() { return QFileInfo(Nutil::logFilePath()).size(); }
    static QString logDesde(qint64 inicio) {
        QFile log(Nutil::logFilePath());
        if (!log.open(QIODevice::ReadOnly)) return QString();
        log.seek(inicio);
        return QString::fromUtf8(log.readAll());
    }
};

TEST_F(VorbFieldExpressionsChamadas, NamesIgnoreCase) {
    conferir(
        {
            {R"(EXTERNO("PegarEstadoEstab", [1, 1]))", u"SC"_s},
            {R"(externosemcache("pegarestadoestab", [1, 1]))", u"SC"_s},
            {R"(IGUAL(EXTERNO("PEGARESTADOESTAB", [CODIGOEMPRESA, CODIGOESTAB]), "SC"))", true},
        },
        ContextoValores{{u"CODIGOEMPRESA"_s, 1}, {u"CODIGOESTAB"_s, 1}});
}

TEST_F(VorbFieldExpressionsChamadas, LoggedFunctionsWriteTheirCallLine) {
    produto(400);
    sql(u"update PRODUTO set UNIDADEMEDIDA = 'KG' where CODIGOPRODUTO = 400"_s);
    const bool ligado = Nutil::EhLogDebug();
    Nutil::setLogDebug(true);
    const qint64 inicio = tamanhoLog();
    avaliar(uR"(EXTERNO("PegarEstadoEstab", [1, 1]))"_s);
    avaliar(uR"(EXTERNO("PEGARESTADOESTAB", [1, 0]))"_s);  // its default is logged too
    avaliar(uR"(EXTERNO("UNIDADEMEDIDAPRODUTO", [1, 400]))"_s);
    avaliar(uR"(EXTERNO("LIMPARSTRING", ["a b"]))"_s);
    Nutil::setLogDebug(ligado);

    const QString log = logDesde(inicio);
    EXPECT_TRUE(log.contains(u"PEGARESTADOESTAB(1,1):SC"_s)) << log.toStdString();
    EXPECT_TRUE(log.contains(u"PEGARESTADOESTAB(1,0):\n"_s)) << log.toStdString();
    EXPECT_TRUE(log.contains(u"UnidadeMedidaProduto(1,400):KG"_s)) << log.toStdString();
    EXPECT_FALSE(log.contains(u"LIMPARSTRING"_s)) << log.toStdString();
}

TEST_F(VorbFieldExpressionsChamadas, ProgramCodeCallsTheSharedInstance) {
    produto(400);
    natureza({1102});
    documento(Livro::Entrada, 10, QDate(2024, 1, 15));
    sql(u"insert into LCTOFISENTPRODUTO (CODIGOEMPRESA, CHAVELCTOFISENT, SEQ, CODIGOESTAB, DATALCTOFIS, "
        "CODIGOPRODUTO, CODIGOCFOP) values (1, 10, 1, 1, :pData, 400, 1102)"_s,
        {QDate(2024, 1, 15)});
    EXPECT_EQ(FieldExpressions().PEGARCODIGOPRODUTOENTDOCUMENTO({u"1"_s, u"10"_s}), QVariant(400.0));
    EXPECT_EQ(FieldExpressions().PEGARSEQPRODUTOENTDOCUMENTO({u"1"_s, u"10"_s}), QVariant(u"1"_s));
    EXPECT_EQ(FieldExpressions().PEGARDOCUMENTOLCTO({u"1"_s, u"1"_s, u"1102"_s, u"ApuraICMS"_s}),
              QVariant(u"1"_s));
    EXPECT_FALSE(FieldExpressions().PEGARDOCUMENTOLCTO({u"1"_s, u"1"_s}).isValid());
}

}  // namespace
