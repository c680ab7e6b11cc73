// The list family shared by every record type of both programs.
//
// Records are plain heap blocks with their data fields first and their links
// last: `suivant` (next) always, `precedent` (previous) for the doubly linked
// types. A list is a pointer to its first record, none (nullptr) when empty.
// Positions count from 1.
//
// A record type that owns heap data (strings) provides an overload
//   void donneesliberer(T *r);
// in the global namespace; it frees the owned data, not the record itself.
// Records are allocated with `new (std::nothrow)` by their constructor
// (`...creer`) and freed with `delete` by the list operations.
#pragma once

#include <cstdio>
#include <new>
#include <type_traits>

namespace listes_detail {
template <class T, class = void> struct doublement : std::false_type {};
template <class T>
struct doublement<T, std::void_t<decltype(std::declval<T &>().precedent)>> : std::true_type {};
} // namespace listes_detail

// Default: the record owns nothing besides itself.
template <class T> inline void donneesliberer(T *) {}

template <class T> inline void enregistrementliberer(T *r) {
  donneesliberer(r);
  delete r;
}

// append: walks to the last record and links the new one after it.
template <class T> T *listeajouter(T *premier, T *r) {
  if (premier == nullptr) return r;
  if (r == nullptr) return premier;
  T *dernier = premier;
  while (dernier->suivant != nullptr) dernier = dernier->suivant;
  dernier->suivant = r;
  if constexpr (listes_detail::doublement<T>::value) r->precedent = dernier;
  return premier;
}

// A list being built in order: remembers its last record so that each
// append is one step, whatever the length. Loaders use it, so a file of many
// lines loads in time proportional to its size.
template <class T> struct listeenfile {
  T *premier = nullptr;
  T *dernier = nullptr;
  int nombre = 0;
  void ajouter(T *r) {
    if (r == nullptr) return;
    r->suivant = nullptr;
    if constexpr (listes_detail::doublement<T>::value) r->precedent = dernier;
    if (dernier != nullptr) dernier->suivant = r;
    else premier = r;
    dernier = r;
    ++nombre;
  }
};

// prepend: the record becomes the first one.
template <class T> T *listeinserer(T *premier, T *r) {
  if (r == nullptr) return premier;
  r->suivant = premier;
  if constexpr (listes_detail::doublement<T>::value) {
    r->precedent = nullptr;
    if (premier != nullptr) premier->precedent = r;
  }
  return r;
}

// nth, 1-based: n below 2 gives the first record; past the end gives none.
template <class T> T *listenieme(T *premier, int n) {
  T *r = premier;
  for (int i = 1; i < n && r != nullptr; ++i) r = r->suivant;
  return r;
}

// step: n links forward (n > 0) or backward (n < 0); none when it runs out.
template <class T> T *listepas(T *r, int n) {
  while (r != nullptr && n > 0) {
    r = r->suivant;
    --n;
  }
  if constexpr (listes_detail::doublement<T>::value) {
    while (r != nullptr && n < 0) {
      r = r->precedent;
      ++n;
    }
  } else {
    if (n < 0) return nullptr;
  }
  return r;
}

template <class T> int listecompter(const T *premier) {
  int n = 0;
  for (const T *r = premier; r != nullptr; r = r->suivant) ++n;
  return n;
}

// remove: unlinks the record, stores its successor in *suite, frees it and
// returns the new first record.
template <class T> T *listeretirer(T *premier, T *r, T **suite) {
  if (suite != nullptr) *suite = nullptr;
  if (r == nullptr) return premier;
  T *apres = r->suivant;
  if constexpr (listes_detail::doublement<T>::value) {
    T *avant = r->precedent;
    if (avant != nullptr) avant->suivant = apres;
    if (apres != nullptr) apres->precedent = avant;
    if (r == premier) premier = apres;
  } else {
    if (r == premier) {
      premier = apres;
    } else {
      T *avant = premier;
      while (avant != nullptr && avant->suivant != r) avant = avant->suivant;
      if (avant == nullptr) return premier; // not in this list: leave it alone
      avant->suivant = apres;
    }
  }
  if (suite != nullptr) *suite = apres;
  enregistrementliberer(r);
  return premier;
}

// release: frees every record (and its owned data) along the next links.
template <class T> T *listeliberer(T *premier) {
  while (premier != nullptr) {
    T *apres = premier->suivant;
    enregistrementliberer(premier);
    premier = apres;
  }
  return nullptr;
}

// Allocation of a record; on failure prints the constructor's tag the way
// every constructor reports it and gives none.
template <class T> T *enregistrementallouer(const char *etiquette) {
  T *r = new (std::nothrow) T{};
  if (r == nullptr) std::printf("%s allocation de mémoire impossible.\n", etiquette);
  return r;
}
