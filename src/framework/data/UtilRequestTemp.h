#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

class TnClientDataSet;

// The web request store: rows a request keeps for a later request of the same session and user
// (a list of documents a browser screen will post, the lines of a step not finished), in the
// table REQUESTTEMP. Each stored dataset gets an id; only the session and user that stored it
// reach it again. The fields (name, type, size) and the rows of the dataset's view are kept.
//
// The store works in write transaction 1: inside the caller's transaction it is part of the
// caller's work (a rollback takes it back), alone it commits at once. Rows older than
// HorasValidade are removed whenever something is stored.
class TnUtilRequestTemp {
  public:
    static constexpr int HorasValidade = 24;

    // Stores the dataset and answers its id (greater than 0).
    static qint64 SaveTempData(TnClientDataSet& dados);
    // Replaces what the id holds. Raises EnError when the id is not this session's and user's.
    static void UpdateTempData(qint64 id, TnClientDataSet& dados);
    // Removes what the id holds; an id that holds nothing is no error.
    static void DeleteTempData(qint64 id);
    // A new open dataset with the fields and rows kept under the id; null when the id holds
    // nothing for this session and user (0 included).
    static std::unique_ptr<TnClientDataSet> GetTempDataCDS(qint64 id);

    // Removes the rows stored before `limite` by any session; answers how many.
    static int LimparAntigos(const QDateTime& limite);

    // The session the store works for. The desktop program is one session (a random id taken at
    // the first use); the web edition names the session of each request.
    static QString Sessao();
    static void SetSessao(const QString& sessao);
};
