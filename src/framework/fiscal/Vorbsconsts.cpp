#include "framework/fiscal/Vorbsconsts.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
const char* const situacoesICMS[] = {"00", "10", "20", "30", "40", "41", "50", "51", "60", "70", "90"};
const char* const codigosSimples[] = {"101", "102", "103", "201", "202", "203", "300", "400", "500", "900"};

QStringList cstsICMS(int ultimaOrigem) {
    QStringList lista;
    for (int origem = 0; origem <= ultimaOrigem; ++origem)
        for (const char* situacao : situacoesICMS) lista << QString::number(origem) + QLatin1String(situacao);
    for (const char* codigo : codigosSimples) lista << QLatin1String(codigo);
    return lista;
}
}  // namespace

namespace Vorbsconsts {

const QStringList& LstCSTValICMS() {
    static const QStringList lista = cstsICMS(2);
    return lista;
}

const QStringList& LstCSTValICMS_2013() {
    static const QStringList lista = cstsICMS(8);
    return lista;
}

QDate DataCSTICMS2013() {
    return QDate(2013, 1, 1);
}

const QStringList& LstCSTValIPI() {
    static const QStringList lista{u"00"_s, u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s, u"49"_s,
                                   u"50"_s, u"51"_s, u"52"_s, u"53"_s, u"54"_s, u"55"_s, u"99"_s};
    return lista;
}

const QStringList& LstCSTValISS() {
    static const QStringList lista = [] {
        QStringList codigos;
        for (int codigo = 0; codigo <= 10; ++codigo) codigos << u"%1"_s.arg(codigo, 2, 10, QLatin1Char('0'));
        return codigos;
    }();
    return lista;
}

}  // namespace Vorbsconsts

namespace TVorbFuncoes {

const QStringList& PegarOpcoesSintegra() {
    static const QStringList lista{
        u"991 Frete"_s,
        u"992 Seguro"_s,
        u"993 PIS/COFINS (quando não incluso no valor da mercadoria)"_s,
        u"997 Complemento de valor de NF e/ou ICMS"_s,
        u"998 Serviço não tributado pelo ICMS"_s,
        u"999 Outras despesas acessórias"_s,
    };
    return lista;
}

QString TextoOpcaoSintegra(int codigo) {
    const QString prefixo = QString::number(codigo) + u' ';
    for (const QString& opcao : PegarOpcoesSintegra())
        if (opcao.startsWith(prefixo)) return opcao.mid(prefixo.size() - 1);
    return {};
}

}  // namespace TVorbFuncoes

namespace Vorbsconsts {

const QStringList& LstCSTValPIS() {
    static const QStringList lista = [] {
        QStringList codigos;
        for (const auto& [de, ate] :
             {std::pair{1, 9}, std::pair{49, 56}, std::pair{60, 67}, std::pair{70, 75}, std::pair{98, 99}})
            for (int codigo = de; codigo <= ate; ++codigo)
                codigos << u"%1"_s.arg(codigo, 2, 10, QLatin1Char('0'));
        return codigos;
    }();
    return lista;
}

const QStringList& LstCSTValCOFINS() {
    return LstCSTValPIS();
}

}  // namespace Vorbsconsts
