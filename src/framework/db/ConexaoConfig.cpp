#include "framework/db/ConexaoConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>

#include "framework/core/Errors.h"
#include "framework/core/Pastas.h"

using namespace Qt::StringLiterals;

namespace {

const QString SecaoBanco = u"Banco"_s;

EnError erroConfiguracao(const QString& arquivo, const QString& chave, const QString& problema) {
    return EnError(u"Configuração inválida em %1, seção [%2], chave %3: %4"_s.arg(
        QDir::toNativeSeparators(arquivo), SecaoBanco, chave, problema));
}

// The settings file must be UTF-8 text of sections, "key=value" lines and comments; the Qt reader
// skips what it cannot parse, so a damaged file would silently give the defaults.
void conferirArquivo(const QString& arquivo) {
    const QFileInfo info(arquivo);
    if (!info.exists()) return;
    auto recusar = [&](const QString& problema) {
        return EnError(
            u"O arquivo de configurações %1 não pôde ser lido: %2 Corrija-o ou "
            "remova-o para usar o banco padrão."_s.arg(QDir::toNativeSeparators(arquivo), problema));
    };
    if (!info.isFile()) throw recusar(u"ele não é um arquivo comum."_s);
    QFile file(arquivo);
    if (!file.open(QIODevice::ReadOnly)) throw recusar(file.errorString() + u'.');
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError() || bytes.contains('\0')) throw recusar(u"ele não é um texto UTF-8."_s);
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        const bool section = line.startsWith(u'[') && line.endsWith(u']');
        const bool value = line.indexOf(u'=') > 0;
        if (!section && !value)
            throw recusar(
                u"a linha %1 (\"%2\") não é uma seção [Nome] nem uma chave Nome=valor."_s.arg(i + 1).arg(
                    line.left(60)));
    }
}

TipoCon lerTipo(const QSettings& settings, const QString& arquivo) {
    const QString tipo = settings.value(u"Tipo"_s).toString().trimmed().toLower();
    if (tipo.isEmpty() || tipo == u"firebird"_s || tipo == u"0"_s) return TipoCon::Firebird;
    if (tipo == u"postgresql"_s || tipo == u"3"_s) return TipoCon::PostgreSql;
    throw erroConfiguracao(arquivo, u"Tipo"_s,
                           u"\"%1\" não é um tipo de banco conhecido; use firebird ou postgresql."_s.arg(
                               settings.value(u"Tipo"_s).toString().left(40)));
}

int lerPorta(const QSettings& settings, const QString& arquivo) {
    const QString text = settings.value(u"Porta"_s).toString().trimmed();
    if (text.isEmpty()) return 0;
    bool ok = false;
    const int porta = text.toInt(&ok);
    if (!ok || porta < 1 || porta > 65535)
        throw erroConfiguracao(arquivo, u"Porta"_s,
                               u"\"%1\" não é um número de porta de 1 a 65535."_s.arg(text.left(40)));
    return porta;
}

}  // namespace

QString ConexaoConfig::descricao() const {
    if (tipo == TipoCon::PostgreSql) {
        if (!servico.isEmpty()) return u"service=%1"_s.arg(servico);
        QString place = host.isEmpty() ? u"localhost"_s : host;
        if (porta > 0) place += u":%1"_s.arg(porta);
        return place + u'/' + banco;
    }
    return arquivo;
}

bool ConexaoConfig::embutido() const {
    if (tipo != TipoCon::Firebird) return false;
    // "host:path" reaches a server; a drive-less absolute or relative path opens the file in process.
    const int colon = arquivo.indexOf(u':');
    return colon < 0;
}

ConexaoConfig ConexaoConfig::padrao() {
    ConexaoConfig config;
    config.tipo = TipoCon::Firebird;
    config.arquivo = QDir(Nutil::PegarDirDados()).filePath(u"vorb.fdb"_s);
    config.usuario = u"SYSDBA"_s;
    config.podeCriar = true;
    return config;
}

ConexaoConfig ConexaoConfig::lerDasConfiguracoes() {
    return lerDasConfiguracoes(Nutil::PegarArquivoConfiguracao());
}

ConexaoConfig ConexaoConfig::lerDasConfiguracoes(const QString& arquivoConfiguracao) {
    conferirArquivo(arquivoConfiguracao);
    QSettings settings(arquivoConfiguracao, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        throw EnError(u"O arquivo de configurações %1 não pôde ser lido."_s.arg(
            QDir::toNativeSeparators(arquivoConfiguracao)));
    settings.beginGroup(SecaoBanco);
    const TipoCon tipo = lerTipo(settings, arquivoConfiguracao);
    const int porta = lerPorta(settings, arquivoConfiguracao);
    ConexaoConfig config;
    config.tipo = tipo;
    if (tipo == TipoCon::PostgreSql) {
        config.host = settings.value(u"Host"_s).toString();
        config.porta = porta;
        config.banco = settings.value(u"Banco"_s, u"vorb"_s).toString();
        config.usuario = settings.value(u"Usuario"_s).toString();
        config.servico = settings.value(u"Servico"_s).toString();
        return config;
    }
    config.usuario = settings.value(u"Usuario"_s, u"SYSDBA"_s).toString();
    const QString arquivo = settings.value(u"Arquivo"_s).toString().trimmed();
    if (arquivo.isEmpty()) {
        config.arquivo = padrao().arquivo;
        config.podeCriar = true;
        return config;
    }
    config.arquivo = arquivo;
    config.origem = u"configurado em %1, seção [%2], chave Arquivo"_s.arg(
        QDir::toNativeSeparators(arquivoConfiguracao), SecaoBanco);
    if (config.embutido() && QDir::isRelativePath(arquivo)) {
        // A relative path means the same file from whatever folder the program starts in.
        const QString pasta = QFileInfo(arquivoConfiguracao).absolutePath();
        config.arquivo = QDir::cleanPath(QDir(pasta).absoluteFilePath(arquivo));
        config.origem +=
            u"; o caminho relativo \"%1\" foi resolvido a partir da pasta %2 do "
            "arquivo de configurações"_s.arg(arquivo, QDir::toNativeSeparators(pasta));
    }
    return config;
}
