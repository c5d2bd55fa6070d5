#include "framework/ui/Icones.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include "framework/process/MsgTree.h"

using namespace Qt::StringLiterals;

namespace vorb::icons {

namespace {

struct ImagemTema {
    int indice;
    const char* nome;  // freedesktop icon name
};

// The image list of the program. Indexes are the ones the declarations use; the comment says
// what they stand for there. Separators (195, 218) and 0 ("no image" in form resources) have
// no icon on purpose.
constexpr ImagemTema TabelaImagens[] = {
    {1, "documentinfo"},              // details of a document
    {6, "edit-delete"},               // delete the selected rows
    {7, "tools-wizard"},              // suggest values, change the CFOP
    {8, "document-save"},             // save a process
    {11, "view-refresh"},             // refresh
    {14, "application-pdf"},          // download or open a PDF
    {26, "edit-find"},                // search
    {35, "view-financial-list"},      // change prices in batch
    {38, "window-close"},             // close the window
    {43, "document-print"},           // print the selected rows
    {45, "edit-copy"},                // replicate to every row
    {49, "go-next"},                  // search next
    {50, "document-print-preview"},   // print the data shown
    {53, "edit-copy"},                // copy a configuration
    {74, "view-bank"},                // payables and receivables
    {95, "view-refresh"},             // refresh a status
    {96, "mail-send"},                // send to the tax authority
    {97, "document-print"},           // print
    {100, "document-import"},         // entries (incoming documents)
    {101, "configure"},               // company and establishment configuration
    {102, "edit-clear-all"},          // delete in batch
    {103, "edit-delete"},             // delete
    {107, "x-office-spreadsheet"},    // rate tables
    {108, "edit-copy"},               // replicate a rule
    {112, "view-list-details"},       // listings
    {113, "mail-send"},               // send a payment guide
    {115, "x-office-document"},       // texts and additional data
    {119, "view-list-details"},       // show the data or the postings of a row
    {131, "document-revert"},         // load the default rule
    {143, "x-office-address-book"},   // registers (natures, persons, assessments)
    {146, "accessories-calculator"},  // added-value margin
    {160, "document-edit"},           // open a register
    {168, "edit-undo"},               // revert a document
    {185, "edit-clear"},              // clear an assessment
    {186, "edit-clear"},              //
    {187, "view-bank"},               // receivables
    {188, "view-bank"},               // payables
    {194, "view-financial-list"},     // duplicates, instalments
    {196, "checkbox"},                // mark all
    {217, "document-export"},         // exits (outgoing documents)
    {219, "edit-clear"},              // unconfigure, restart typing
    {220, "view-refresh"},            // recalculate the current field
    {221, "view-financial-list"},     // withheld taxes
    {223, "edit-paste"},              // paste a configuration
    {224, "accessories-calculator"},  // assess taxes
    {225, "office-chart-bar"},        // statements of assessed taxes
    {254, "folder-documents"},        // SPED
    {260, "view-refresh"},            // full update
    {261, "document-import"},         // import electronic documents
    {281, "document-print-preview"},  // show the printed form of a document
    {282, "text-xml"},                // electronic document procedures
    {306, "edit-copy"},               // replicate
    {308, "document-open"},           // load values
    {339, "go-jump"},                 // go to another screen of the same record
    {363, "mail-send"},               // send payment guides
    {432, "edit-copy"},               // duplicate rules
};

const QHash<int, QString>& imagens() {
    static const QHash<int, QString> tabela = [] {
        QHash<int, QString> result;
        for (const ImagemTema& imagem : TabelaImagens)
            result.insert(imagem.indice, QString::fromLatin1(imagem.nome));
        return result;
    }();
    return tabela;
}

bool temaInstalado(const QString& nome) {
    for (const QString& pasta : QIcon::themeSearchPaths())
        if (QFileInfo::exists(QDir(pasta).filePath(nome + u"/index.theme"_s))) return true;
    return false;
}

}  // namespace

void configurarTemaIcones() {
    // Platforms without a desktop theme (offscreen, some minimal sessions) search only the
    // resources; the installed themes live in the data folders.
    QStringList caminhos = QIcon::themeSearchPaths();
    for (const QString& pasta : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, u"icons"_s,
                                                          QStandardPaths::LocateDirectory))
        if (!caminhos.contains(pasta)) caminhos.append(pasta);
    QIcon::setThemeSearchPaths(caminhos);
    for (const QString& tema : {u"breeze"_s, u"Adwaita"_s}) {
        if (temaInstalado(tema)) {
            QIcon::setThemeName(tema);
            break;
        }
    }
    QIcon::setFallbackThemeName(u"hicolor"_s);
}

QString nomeIconeImagem(int indice) {
    return imagens().value(indice);
}

QIcon iconeImagem(int indice) {
    const QString nome = nomeIconeImagem(indice);
    return nome.isEmpty() ? QIcon() : QIcon::fromTheme(nome);
}

QString nomeIconeMensagem(int icone) {
    switch (icone) {
        case tmErro:
            return u"dialog-error"_s;
        case tmAviso:
            return u"dialog-warning"_s;
        case tmAtencao:
            return u"emblem-important"_s;
        case tmDuplicado:
            return u"edit-copy"_s;
        case tmInformacao:
            return u"dialog-information"_s;
        case tmSucesso:
            return u"dialog-ok-apply"_s;
        case tmLinha:
            return QString();
        case tmEmpresa:
            return u"view-bank"_s;
        default:
            return nomeIconeImagem(icone);
    }
}

QIcon iconeMensagem(int icone) {
    const QString nome = nomeIconeMensagem(icone);
    return nome.isEmpty() ? QIcon() : QIcon::fromTheme(nome);
}

}  // namespace vorb::icons
