// Resolution of host and port for the network service.
#ifndef FILEWING_RESOLVE_H
#define FILEWING_RESOLVE_H

#include <boost/asio/io_context.hpp>

#include <string>
#include <vector>

namespace asio_service {

// Configured address families, any family; an empty list when nothing resolves.
template <typename Protocol>
std::vector<typename Protocol::endpoint> resolve_endpoints(boost::asio::io_context &io, const std::string &host,
                                                           const std::string &port)
{
    std::vector<typename Protocol::endpoint> endpoints;
    typename Protocol::resolver resolver(io);
    boost::system::error_code ec;
    auto results = resolver.resolve(host, port, Protocol::resolver::address_configured, ec);
    if (ec)
        return endpoints;
    for (const auto &entry : results)
        endpoints.push_back(entry.endpoint());
    return endpoints;
}

} // namespace asio_service

#endif
