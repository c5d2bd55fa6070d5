#include "framework/fiscal/Vorbsconsts.h"

#include <QDate>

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
    static const QStringList lista{QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02"),
                                   QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05"),
                                   QStringLiteral("49"), QStringLiteral("50"), QStringLiteral("51"),
                                   QStringLiteral("52"), QStringLiteral("53"), QStringLiteral("54"),
                                   QStringLiteral("55"), QStringLiteral("99")};
    return lista;
}

const QStringList& LstCSTValISS() {
    static const QStringList lista = [] {
        QStringList codigos;
        for (int codigo = 0; codigo <= 10; ++codigo)
            codigos << QStringLiteral("%1").arg(codigo, 2, 10, QLatin1Char('0'));
        return codigos;
    }();
    return lista;
}

}  // namespace Vorbsconsts

namespace TVorbFuncoes {

const QStringList& PegarOpcoesSintegra() {
    static const QStringList lista{
        QString::fromUtf8("991 Frete"),
        QString::fromUtf8("992 Seguro"),
        QString::fromUtf8("993 PIS/COFINS (quando não incluso no valor da mercadoria)"),
        QString::fromUtf8("997 Complemento de valor de NF e/ou ICMS"),
        QString::fromUtf8("998 Serviço não tributado pelo ICMS"),
        QString::fromUtf8("999 Outras despesas acessórias"),
    };
    return lista;
}

QString TextoOpcaoSintegra(int codigo) {
    const QString prefixo = QString::number(codigo) + QLatin1Char(' ');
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
                codigos << QStringLiteral("%1").arg(codigo, 2, 10, QLatin1Char('0'));
        return codigos;
    }();
    return lista;
}

const QStringList& LstCSTValCOFINS() {
    return LstCSTValPIS();
}

}  // namespace Vorbsconsts
