#include "framework/registers/SelecaoCadastros.h"

#include <QDate>
#include <QVariantList>

#include "framework/core/Errors.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/process/TnControleMensagem.h"
#include "framework/runner/Nutilprojeto.h"

using namespace Qt::StringLiterals;

namespace {

QString condicaoEmpresa(int codigoEmpresa) {
    return Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, codigoEmpresa);
}

QString condicaoEstab(int codigoEmpresa, int codigoEstab) {
    return condicaoEmpresa(codigoEmpresa) + u" and "_s +
           Nutil::ValorParaSQL(u"CODIGOESTAB"_s, u"="_s, codigoEstab);
}

[[maybe_unused]] const bool instalado = [] {
    Nutilprojeto::SetVerificadorSelecao(vorb::registers::verificarSelecao);
    ControleMensagem().SetNomes(vorb::registers::nomeEmpresa, vorb::registers::nomeEstab);
    return true;
}();

}  // namespace

namespace vorb::registers {

QString verificarSelecao(const Nutilprojeto::SelecaoProjeto& selecao) {
    if (!nDMConexao().Conectado()) return QString();
    const QVariant empresa =
        TnDMSQLDataSet::PegarValorCampo(u"EMPRESA"_s, u"NOMEEMPRESA"_s, condicaoEmpresa(selecao.empresa));
    if (empresa.isNull()) {
        if (!TnDMSQLDataSet::PegarTemRegistro(u"EMPRESA"_s, u"CODIGOEMPRESA"_s, QString())) return QString();
        return u"A empresa %1 não está cadastrada: escolha uma empresa cadastrada."_s.arg(selecao.empresa);
    }
    const QVariant estab = TnDMSQLDataSet::PegarValorCampo(u"ESTAB"_s, u"DATAENCERATIV"_s,
                                                           condicaoEstab(selecao.empresa, selecao.estab));
    const bool cadastrado =
        !estab.isNull() || TnDMSQLDataSet::PegarTemRegistro(u"ESTAB"_s, u"CODIGOESTAB"_s,
                                                            condicaoEstab(selecao.empresa, selecao.estab));
    if (!cadastrado) {
        if (!TnDMSQLDataSet::PegarTemRegistro(u"ESTAB"_s, u"CODIGOESTAB"_s, condicaoEmpresa(selecao.empresa)))
            return QString();
        return u"O estabelecimento %1 não está cadastrado na empresa %2 - %3: escolha um "
               "estabelecimento da empresa."_s.arg(selecao.estab)
                   .arg(selecao.empresa)
                   .arg(empresa.toString());
    }
    const QDate encerramento = estab.toDate();
    if (encerramento.isValid() && selecao.inicio.isValid() && encerramento < selecao.inicio)
        return u"O estabelecimento %1 da empresa %2 encerrou as atividades em %3, antes do início do "
               "período: escolha outro estabelecimento ou período."_s.arg(selecao.estab)
                   .arg(selecao.empresa)
                   .arg(encerramento.toString(u"dd/MM/yyyy"_s));
    return QString();
}

// A caption is no reason to stop a process: a name that cannot be read is left out.
QString nomeEmpresa(int codigoEmpresa) {
    if (!nDMConexao().Conectado()) return QString();
    try {
        return TnDMSQLDataSet::PegarValorCampo(u"EMPRESA"_s, u"NOMEEMPRESA"_s, condicaoEmpresa(codigoEmpresa))
            .toString()
            .trimmed();
    } catch (const EnError&) {
        return QString();
    }
}

QString nomeEstab(int codigoEmpresa, int codigoEstab) {
    if (!nDMConexao().Conectado()) return QString();
    try {
        const QVariantList nomes = TnDMSQLDataSet::PegarValorCampo(u"ESTAB"_s, u"APELIDOESTAB;NOMEESTAB"_s,
                                                                   condicaoEstab(codigoEmpresa, codigoEstab))
                                       .toList();
        for (const QVariant& nome : nomes)
            if (!nome.toString().trimmed().isEmpty()) return nome.toString().trimmed();
    } catch (const EnError&) {
    }
    return QString();
}

}  // namespace vorb::registers
