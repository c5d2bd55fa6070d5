#include "shell/VorbConteudoOpcao.h"

#include <QFile>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace vorb::option_content {

namespace {

// Reads the panel's file: a tab's caption flush left, its sections indented as
// "title: Class, Class"; blank lines and "#" comments are skipped.
QList<ConteudoAba> lerConteudo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::logic_error("painel de opções: " + caminho.toStdString() + " não foi encontrado");
    QList<ConteudoAba> conteudo;
    int numero = 0;
    const auto falha = [&](const char* motivo) {
        return std::logic_error("painel de opções: linha " + std::to_string(numero) + ": " + motivo);
    };
    for (const QString& linha : QString::fromUtf8(arquivo.readAll()).split(u'\n')) {
        ++numero;
        const QString texto = linha.trimmed();
        if (texto.isEmpty() || texto.startsWith(u'#')) continue;
        if (!linha.front().isSpace()) {
            conteudo.append({texto, {}});
            continue;
        }
        const qsizetype doisPontos = texto.indexOf(u':');
        if (conteudo.isEmpty()) throw falha("seção antes da primeira aba");
        if (doisPontos <= 0) throw falha("seção sem \"título: classes\"");
        SecaoAba secao{texto.left(doisPontos).trimmed(), {}};
        for (const QString& classe : texto.mid(doisPontos + 1).split(u',', Qt::SkipEmptyParts))
            secao.classes.append(classe.trimmed());
        conteudo.back().secoes.append(secao);
    }
    return conteudo;
}

}  // namespace

const QList<ConteudoAba>& Conteudo() {
    static const QList<ConteudoAba> conteudo = lerConteudo(u":/shell/VorbConteudoOpcao.txt"_s);
    return conteudo;
}

int ImagemSecao(const QString& secao) {
    static const QHash<QString, int> imagens = {
        {u"Configurações"_s, 101},  {u"Naturezas"_s, 72},           {u"Apuração"_s, 224},
        {u"Apuração Anual"_s, 224}, {u"Serviços"_s, 162},           {u"Cadastro Empreendimento"_s, 105},
        {u"Cadastro"_s, 160},       {u"Relatórios"_s, 43},          {u"Demonstrativo"_s, 43},
        {u"Arquivos"_s, 83},        {u"Arquivos Magnéticos"_s, 83},
    };
    return imagens.value(secao, -1);
}

}  // namespace vorb::option_content
