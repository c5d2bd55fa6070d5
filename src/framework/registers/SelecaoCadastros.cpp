#include "framework/registers/SelecaoCadastros.h"

#include <QDate>
#include <QVariantList>

#include "framework/core/Errors.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/process/TnControleMensagem.h"
#include "framework/runner/Nutilprojeto.h"

namespace {

QString condicaoEmpresa(int codigoEmpresa) {
    return Nutil::ValorParaSQL(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("="), codigoEmpresa);
}

QString condicaoEstab(int codigoEmpresa, int codigoEstab) {
    return condicaoEmpresa(codigoEmpresa) + QStringLiteral(" and ") +
           Nutil::ValorParaSQL(QStringLiteral("CODIGOESTAB"), QStringLiteral("="), codigoEstab);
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
    const QVariant empresa = TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral("EMPRESA"), QStringLiteral("NOMEEMPRESA"), condicaoEmpresa(selecao.empresa));
    if (empresa.isNull()) {
        if (!TnDMSQLDataSet::PegarTemRegistro(QStringLiteral("EMPRESA"), QStringLiteral("CODIGOEMPRESA"),
                                              QString()))
            return QString();
        return QStringLiteral("A empresa %1 não está cadastrada: escolha uma empresa cadastrada.")
            .arg(selecao.empresa);
    }
    const QVariant estab =
        TnDMSQLDataSet::PegarValorCampo(QStringLiteral("ESTAB"), QStringLiteral("DATAENCERATIV"),
                                        condicaoEstab(selecao.empresa, selecao.estab));
    const bool cadastrado = !estab.isNull() || TnDMSQLDataSet::PegarTemRegistro(
                                                   QStringLiteral("ESTAB"), QStringLiteral("CODIGOESTAB"),
                                                   condicaoEstab(selecao.empresa, selecao.estab));
    if (!cadastrado) {
        if (!TnDMSQLDataSet::PegarTemRegistro(QStringLiteral("ESTAB"), QStringLiteral("CODIGOESTAB"),
                                              condicaoEmpresa(selecao.empresa)))
            return QString();
        return QStringLiteral(
                   "O estabelecimento %1 não está cadastrado na empresa %2 - %3: escolha um "
                   "estabelecimento da empresa.")
            .arg(selecao.estab)
            .arg(selecao.empresa)
            .arg(empresa.toString());
    }
    const QDate encerramento = estab.toDate();
    if (encerramento.isValid() && selecao.inicio.isValid() && encerramento < selecao.inicio)
        return QStringLiteral(
                   "O estabelecimento %1 da empresa %2 encerrou as atividades em %3, antes do início do "
                   "período: escolha outro estabelecimento ou período.")
            .arg(selecao.estab)
            .arg(selecao.empresa)
            .arg(encerramento.toString(QStringLiteral("dd/MM/yyyy")));
    return QString();
}

// A caption is no reason to stop a process: a name that cannot be read is left out.
QString nomeEmpresa(int codigoEmpresa) {
    if (!nDMConexao().Conectado()) return QString();
    try {
        return TnDMSQLDataSet::PegarValorCampo(QStringLiteral("EMPRESA"), QStringLiteral("NOMEEMPRESA"),
                                               condicaoEmpresa(codigoEmpresa))
            .toString()
            .trimmed();
    } catch (const EnError&) {
        return QString();
    }
}

QString nomeEstab(int codigoEmpresa, int codigoEstab) {
    if (!nDMConexao().Conectado()) return QString();
    try {
        const QVariantList nomes =
            TnDMSQLDataSet::PegarValorCampo(QStringLiteral("ESTAB"), QStringLiteral("APELIDOESTAB;NOMEESTAB"),
                                            condicaoEstab(codigoEmpresa, codigoEstab))
                .toList();
        for (const QVariant& nome : nomes)
            if (!nome.toString().trimmed().isEmpty()) return nome.toString().trimmed();
    } catch (const EnError&) {
    }
    return QString();
}

}  // namespace vorb::registers
