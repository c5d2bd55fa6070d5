#include "framework/app/ServicoArquivoMorto.h"

#include "framework/core/DateText.h"
#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

bool TServicoArquivoMorto::EstaArquivado(const QString&, const QDate&, const QDate&) const {
    return false;
}

void TServicoArquivoMorto::VerificaPeriodo(int codigoEmpresa, const QDate& data) const {
    VerificaIntervaloPeriodo(QString::number(codigoEmpresa), data, data);
}

void TServicoArquivoMorto::VerificaIntervaloPeriodo(const QString& codigosEmpresa, const QDate& inicial,
                                                    const QDate& final) const {
    if (EstaArquivado(codigosEmpresa, inicial, final))
        throw EnError(u"O período de %1 a %2 da empresa %3 está arquivado e não pode ser alterado."_s.arg(
            Nutil::DateToStr(inicial), Nutil::DateToStr(final), codigosEmpresa.trimmed()));
}

TServicoArquivoMorto& ServicoArquivoMorto() {
    static TServicoArquivoMorto instance;
    return instance;
}
